/*
 * Copies one built sheet into a temporary folder, dates its picture an hour ahead of the clock,
 * and draws a sprite from it in a headless game that reads its built assets from that folder. The
 * sprite's texture must then be decoded at the 2/3 level, and the log must not mention the sheet.
 * The order matters: the copy is complete before the game starts, and the log capture opens just
 * before the two frames that draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCuts.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/LogCapture.h"
#include "engine/testing/Driver.h"
#include "support/TempDir.h"

// A sheet the build made, its file touched afterwards as other build tools do (the Makefile
// generator touches every output of a step but the first once the step is done).

namespace content_test {
namespace {

namespace fs = std::filesystem;

TEST(BuiltSheetCuts, ASheetTouchedAfterTheBuildStillDrawsFromItsCuts) {
    const std::string sheet = "Image/menu_img/Obj_menu_ice";
    const fs::path built = engine::DevelopmentBuiltAssets() / "Resources" / sheet;
    TempDir copy;
    const fs::path into = copy / ("Resources/" + sheet);
    fs::create_directories(into.parent_path());
    // The copy is recursive, so an entry that is a folder comes over with its contents.
    for (const char* end : {".png", ".atlas.json", ".cuts"})
        fs::copy(fs::path(built.string() + end), fs::path(into.string() + end),
                 fs::copy_options::recursive);
    const fs::path png = into.string() + ".png";
    // Only the copy is re-dated, so the build's own output keeps its times for other tests.
    fs::last_write_time(png, fs::file_time_type::clock::now() + std::chrono::hours(1));

    auto options = engine::testing::Driver::Headless();
    options.builtAssets = copy.path();
    engine::testing::Driver game(options);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // The view is 10.8 units high, so 720 rows give about 66.7 pixels a unit, 2/3 of a sheet made
    // at 100 pixels a unit.
    eye->AddComponent<engine::Camera>()->orthographicSize = 5.4f;
    auto* renderer = engine::GameObject::Create("Scoop")->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::Load(sheet + "#Obj_menu_ice_3");

    engine::LogCapture log;
    game.Step(2);
    ASSERT_TRUE(renderer->sprite->texture()->decoded());
    EXPECT_EQ(renderer->sprite->texture()->level(), (engine::PictureLevel{2, 3}))
        << "a 1280x720 screen draws from the 2/3 cut";
    const auto texts = log.texts();
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.find("Obj_menu_ice") != std::string::npos;
    })) << ::testing::PrintToString(texts);
}

}  // namespace
}  // namespace content_test
