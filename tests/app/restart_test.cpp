// What the game keeps over a restart, played as a child plays it: the language chosen in the
// setup popup is the one the title shows when the game starts again.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/TaviGameInstance.h"
#include "support/TempDir.h"

namespace {

// An object that exists but is inactive, itself or through a parent, counts as not shown. The null
// result lets the RunUntil conditions poll for a button before its screen is up.
engine::GameObject* Shown(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

// The tap point is the middle of the rectangle: x 100 with width 50 gives 125. The named object
// must carry a RectTransform.
engine::Vec2 Ui(engine::testing::Driver& game, const std::string& name) {
    const engine::Rect r = game.Find(name).GetComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(Restart, TheChosenLanguageSurvives) {
    RegisterGameTypes();
    TempDir dir;
    auto options = [&] {
        auto o = engine::testing::Driver::Headless();
        o.dataDir = dir / "data";  // kept over both runs
        return o;
    };
    {
        TaviGameInstance::beforeStageName.reset();
        // This driver ends with the block, so the first run is over before the second starts; only
        // the data folder is common to both.
        engine::testing::Driver game(options());
        game.LoadScene("Splash");
        ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 8));
        EXPECT_TRUE(Shown("Title_EN"));
        game.Tap(Ui(game, "StartButton"));
        ASSERT_TRUE(game.RunUntil([] { return Shown("SetupButton") != nullptr; }, 6));
        game.RunFor(3.0f);
        game.Tap(Ui(game, "SetupButton"));
        game.Step(2);
        game.Tap(Ui(game, "Language"));
        game.Step(2);
        game.Tap(Ui(game, "Item 9"));  // 日本語
        game.Step(2);
        game.Tap(Ui(game, "Ok"));
        ASSERT_TRUE(game.RunUntil([] { return Shown("Title_JA") != nullptr; }, 2));
    }
    // A static outlives the driver inside one test process, so it is cleared by hand, as a real
    // restart would do.
    TaviGameInstance::beforeStageName.reset();
    engine::testing::Driver again(options());
    again.LoadScene("Splash");
    ASSERT_TRUE(again.RunUntil([] { return Shown("StartButton") != nullptr; }, 8));
    EXPECT_TRUE(Shown("Title_JA"));
    EXPECT_FALSE(Shown("Title_EN"));
}

}  // namespace
