// The integrated data file from a fuzzer, read through the data manager: every record, the
// flavours' sprites, and each stage's flavours.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = fuzz::Scratch() / "assets";
    const auto relative = TextAsset::RelativeFile(DataManager::integratedDataPath);
    static engine::testing::Driver& game = [&]() -> engine::testing::Driver& {
        fuzz::Mirror(engine::DevelopmentAssets(), root, relative);
        return fuzz::Game(root);
    }();
    fuzz::Write(root / relative, std::string_view(reinterpret_cast<const char*>(data), size));
    // Inactive, so it does not register and load at once: the loads are called here, where
    // what they throw is seen.
    auto* holder = engine::GameObject::Create("Data");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<DataManager>();
    fuzz::KeepsTheRule([&] {
        manager->RegistAllJson();
        manager->RegistSprites();
        for (const auto& [name, stage] : manager->sceneDataDic()) manager->OnSetStageIceCream(name);
    });
    engine::Destroy(holder);
    game.Step(1);
    return 0;
}
