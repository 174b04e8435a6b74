#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "data/DataManager.h"
#include "engine/content/ContentError.h"
#include "engine/content/LenientJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderFixture.h"
#include "support/TempDir.h"

namespace data_test {

// The committed asset folder.
inline const std::filesystem::path kAssets = ICECREAM_DEFAULT_ASSETS;

inline std::filesystem::path IntegratedFile(const std::filesystem::path& root) {
    return root / TextAsset::RelativeFile(DataManager::integratedDataPath);
}

// The committed integrated data, as JSON to edit for a case.
inline nlohmann::json RealData() { return engine::LenientJson::ParseFile(IntegratedFile(kAssets)); }

// A headless runtime over an empty asset folder that a test fills: the integrated file and
// flavour sheets of n tiny sprites named <prefix>0 .. <prefix>(n-1).
class DataTest : public ::testing::Test {
protected:
    void WriteData(const std::string& text) {
        render_test::WriteText(IntegratedFile(dir.path()), text);
    }
    void WriteData(const nlohmann::json& data) { WriteData(data.dump()); }

    void WriteSheet(const std::string& sheetPath, int count, const std::string& prefix) {
        const auto base = dir.path() / "Resources" / sheetPath;
        render_test::WritePng(base.string() + ".png", 4 * count, 4, {});
        nlohmann::json sprites = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            sprites.push_back({{"name", prefix + std::to_string(i)},
                               {"rect", {4 * i, 0, 4, 4}},
                               {"pivot", {0.5, 0.5}}});
        const nlohmann::json atlas{{"image", base.filename().string() + ".png"},
                                   {"pixelsPerUnit", 100},
                                   {"sprites", sprites}};
        render_test::WriteText(base.string() + ".atlas.json", atlas.dump());
    }
    void WriteBothSheets() {
        WriteSheet(Resources_Path::iceCreamObject_Imgs, 36, "ice");
        WriteSheet(Resources_Path::menuIceCreamObject_Imgs, 12, "menu");
    }

    // A manager whose object is inactive, so nothing loads until the test says so.
    DataManager& Dormant() {
        auto* go = engine::GameObject::Create("Data");
        go->SetActive(false);
        return *go->AddComponent<DataManager>();
    }

    TempDir dir;
    engine::Runtime runtime{render_test::Options(dir.path())};
};

}  // namespace data_test
