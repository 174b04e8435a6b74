// The map's pictures on a 1280x720 screen, played as a child plays it: the title's flight
// down onto the map and the zoom into a store. Each picture is held at about the scale it is
// drawn and decoded only once in view; the zoom, which ends in the store's stage, decodes
// nothing finer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Ads.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "shop/StagePhases.h"

namespace {

using engine::PictureLevel;

class MapPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    MapPictures() {
        TaviGameInstance::beforeStageName.reset();
        engine::Ads::SetCurrent(nullptr);  // a fresh house-ad network
    }
    ~MapPictures() override { engine::Ads::SetCurrent(nullptr); }

    const engine::Texture& Picture(const std::string& object) {
        return *game.Find(object).GetComponent<engine::SpriteRenderer>()->sprite->texture();
    }

    engine::testing::Driver game;
};

TEST_F(MapPictures, FollowTheFlightAndTheZoomAtTheScaleDrawn) {
    ASSERT_EQ(game.runtime().render().height(), 720);
    game.LoadScene("StageSelectScene");
    ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 4));
    EXPECT_FALSE(Picture("Map_Bg_3").decoded()) << "far to the right, out of view";
    game.Tap(UiCentre(game, "StartButton"));
    ASSERT_TRUE(game.RunUntil(
        [] {
            auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
            SceneBase* current = scenes ? scenes->GetCurrentScene() : nullptr;
            return current && dynamic_cast<PlaySceneInstance*>(current->sceneInstance.get());
        },
        6));
    game.Step(2);

    // 72 screen pixels a unit: the map is drawn at 0.72 of its art.
    EXPECT_EQ(Picture("Map_Bg_1").level(), (PictureLevel{3, 4}));
    EXPECT_EQ(Picture("Store1").level(), (PictureLevel{3, 4}));
    EXPECT_FALSE(Picture("Map_Bg_3").decoded()) << "still out of view";

    const engine::Vec3 store = game.Find("Store1").transform().position();
    const engine::Vec3 front =
        engine::Camera::main()->WorldToScreenPoint({store.x, store.y + 3.0f, store.z});
    game.Tap({front.x, front.y});
    ASSERT_TRUE(game.RunUntil([] { return engine::Camera::main()->orthographicSize <= 3.01f; }, 2));
    game.Step(2);
    // 120 screen pixels a unit, larger than the art: still the cut it had.
    EXPECT_EQ(Picture("Store1").level(), (PictureLevel{3, 4}));
    EXPECT_FALSE(Picture("Map_Bg_3").decoded());

    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    game.Screenshot(std::filesystem::path(folder ? folder : ::testing::TempDir()) /
                    "Map_zoomed.png");
}

}  // namespace
