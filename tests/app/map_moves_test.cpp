// The map moved by a finger: a drag past the last store stays on it, and a store chosen
// glides the camera onto the store's zoom point before the stage opens.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/StoreFinder.h"
#include "shop/StagePhases.h"

namespace {

class MapMoves : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    MapMoves() { TaviGameInstance::beforeStageName.reset(); }

    void ReachLiveMap() {
        game.LoadScene("Splash");
        ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 8));
        game.Tap(UiCentre(game, "StartButton"));
        ASSERT_TRUE(game.RunUntil([] { return InPhase<PlaySceneInstance>(); }, 6));
        game.Step(2);
    }
    StoreFinder& finder() { return game.Find<StoreFinder>("StoreFinder"); }
    float backgroundX() { return game.Find("Background").transform().position().x; }
    // Above the arrows, below the setup button: a drag on the map itself.
    void Swipe(float from, float to) {
        game.Drag({from, 240}, {to, 240}, 10);
        ASSERT_TRUE(game.RunUntil([&] { return !finder().IsMoveAnimationing(); }, 3));
        game.RunFor(0.5f);
    }

    engine::testing::Driver game;
};

TEST_F(MapMoves, ADragPastTheLastStoreStaysOnIt) {
    ReachLiveMap();
    for (int i = 0; i < 4; ++i) Swipe(900, 520);
    ASSERT_EQ(finder().GetIndex(), 4);
    const float last = backgroundX();
    EXPECT_NEAR(last, -32, 0.01) << "the background's far end";
    Swipe(1100, 100);  // a long, hard drag on
    EXPECT_EQ(finder().GetIndex(), 4);
    EXPECT_NEAR(backgroundX(), last, 0.01);
}

TEST_F(MapMoves, AChosenStoresGlideEndsOnItsZoomPoint) {
    ReachLiveMap();
    engine::GameObject& store = game.Find("Store1");
    const engine::Vec3 p = store.transform().position();
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({p.x, p.y + 3.0f, p.z});
    const engine::Vec3 zoomPoint = store.transform().Find("ZoomPoint")->position();
    game.Tap({s.x, s.y});
    game.RunFor(1.4f);  // the 1.2 s glide, and a little
    ASSERT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
    const engine::Vec3 camera = engine::Camera::main()->transform().position();
    EXPECT_NEAR(camera.x, zoomPoint.x, 0.01);
    EXPECT_NEAR(camera.y, zoomPoint.y, 0.01);
    EXPECT_LT(camera.z, 0) << "still in front of the map";
}

}  // namespace
