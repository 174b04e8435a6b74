// Adverts and the "press again" notices where they meet the play: a child taps the card, holds
// a finger on it, presses the back key under it, and none of it reaches the game underneath.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FilledContainer.h"
#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "game/SecondsUntil.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"
#include "shop/StagePhases.h"

namespace {

using engine::Vec2;

class Adverts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    Adverts() {
        TaviGameInstance::beforeStageName.reset();
        engine::Ads::SetCurrent(nullptr);  // a fresh house-ad network
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~Adverts() override {
        engine::Application::SetUrlOpener(nullptr);
        engine::Ads::SetCurrent(nullptr);
    }

    std::string scene() { return game.runtime().activeScene().name(); }
    // The house-ad cards up: they live apart from the scenes, with what survives a load.
    int Cards() {
        int n = 0;
        for (auto* scene : {&game.runtime().keptScene(), &game.runtime().activeScene()})
            for (const auto& root : scene->roots())
                if (root->name() == "HouseAd" && root->activeInHierarchy()) ++n;
        return n;
    }
    int adCount() { return game.runtime().settings().GetInt("AD_COUNT", 0); }
    int ShopPicturesHeld() {
        int n = 0;
        for (const auto& root : game.runtime().activeScene().roots())
            for (const auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>())
                if (r->sprite && r->sprite->texture()->decoded()) ++n;
        return n;
    }
    // The card's ▶, drawn at (1798, 958) of its 1920 x 1080 picture, which fills the screen.
    Vec2 PlayMark() {
        const engine::Rect r = game.Find("Card").GetComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.width * 1798 / 1920, r.y + r.height * (1080 - 958) / 1080};
    }
    Vec2 Store(int number) {
        const engine::Vec3 p = game.Find("Store" + std::to_string(number)).transform().position();
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({p.x, p.y + 3.0f, p.z});
        return {s.x, s.y};
    }
    Vec2 ScreenOf(engine::Vec2 world) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    void ReachLiveMap() {
        game.LoadScene("Splash");
        ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 8));
        game.Tap(UiCentre(game, "StartButton"));
        ASSERT_TRUE(game.RunUntil([] { return InPhase<PlaySceneInstance>(); }, 6));
        game.Step(2);
    }
    // From the map into Stage 1 on the free pass, with the next ad loaded.
    void ReachStage1() {
        ReachLiveMap();
        game.Tap(Store(1));
        ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage1"; }, 5));
        game.RunFor(1.0f);
    }
    // Every customer of the stage served with what it asked for, up to the touch to leave.
    void ServeToTheClear() {
        auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
        const int lineUp = customers.customerCount;
        for (int i = 0; i < lineUp; ++i) {
            auto pawn = [&] {
                return dynamic_cast<CustomerBase*>(
                    customers.taviPawnList.at(static_cast<std::size_t>(i)).get());
            };
            auto buyer = [&] { return pawn()->gameObject().GetComponentInChildren<BuyObject>(); };
            play_test::SecondsUntil(
                game, [&] { return static_cast<int>(customers.taviPawnList.size()) > i; }, 30);
            play_test::SecondsUntil(
                game, [&] { return buyer()->orderBox->activeSelf() && !buyer()->isMove; }, 30);
            const std::string name = "Filled" + std::to_string(i);
            auto* go = engine::GameObject::Create(name);
            go->transform().SetPosition({-2, -3, 0});
            go->AddComponent<engine::SpriteRenderer>();
            go->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
            auto* container = go->AddComponent<app_test::FilledContainer>();
            container->order = std::make_shared<OrderData>(
                *pawn()->gameObject().GetComponentInChildren<CustomerObject>()->orderData());
            game.Step();
            const engine::Vec3 at = buyer()->transform().position();
            game.Drag(game.ScreenPointOf(name), ScreenOf({at.x, at.y + 1.2f}), 30);
            game.Step();
            ASSERT_TRUE(container->sold) << "customer " << i;
            play_test::SecondsUntil(game, [&] { return buyer()->isMove; }, 30);
        }
        ASSERT_TRUE(game.RunUntil([] { return Shown("ExitIcon") != nullptr; }, 15));
    }
    void CloseCard() {
        ASSERT_EQ(Cards(), 1);
        game.RunFor(2.1f);  // the close button shows after 2 s
        game.Tap(UiCentre(game, "Close"));
        game.Step(2);
        EXPECT_EQ(Cards(), 0);
    }

    engine::testing::Driver game;
    std::vector<std::string> opened;
};

// Taps on the card every 0.7 s, a finger held on it and a tap on its ▶: one card, one ad,
// no link, and the map behind it once it is closed.
TEST_F(Adverts, TheClearsTouchToLeaveNeverCountsATouchOnTheCard) {
    ReachStage1();
    ServeToTheClear();
    game.Tap({640, 360});
    game.Step(2);
    ASSERT_EQ(Cards(), 1);
    for (int i = 0; i < 4; ++i) {
        game.Tap({640, 360});
        game.RunFor(0.7f);
    }
    game.Tap(PlayMark());
    game.Step(2);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(adCount(), 1);
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_EQ(ShopPicturesHeld(), 0) << "the card hides the shop, which gives its pictures back";
    game.Hold({640, 360}, 4.0f);  // past the close button's delay and the clear's retry
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(adCount(), 1);

    game.Tap(UiCentre(game, "Close"));
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.RunFor(4.0f);
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(adCount(), 1);
    EXPECT_TRUE(opened.empty());
}

// A back press on the clear, then a touch within 2 s: the ad stops the notice's fade, and the
// notice goes with it; on the map the setup button works.
TEST_F(Adverts, ANoticeWhoseFadeIsStoppedIsHidden) {
    ReachStage1();
    ServeToTheClear();
    game.PressBack();
    game.Step(2);
    ASSERT_TRUE(Shown("StageSelectPopup"));
    game.RunFor(0.5f);
    game.Tap({640, 360});
    game.Step(2);
    EXPECT_FALSE(Shown("StageSelectPopup")) << "a notice is never up without its fade";
    CloseCard();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.RunFor(3.0f);
    EXPECT_FALSE(Shown("StageSelectPopup"));
    game.Tap(UiCentre(game, "SetupButton"));
    game.Step(2);
    EXPECT_TRUE(Shown("SettingPopup"));
}

// A back press during the store's zoom: the stage's start stops the fade of "press again to
// quit", and the notice goes with it; back on the map one press shows it, it does not quit.
TEST_F(Adverts, TheQuitNoticeDoesNotRideIntoTheStage) {
    ReachLiveMap();
    game.Tap(Store(1));
    game.RunFor(1.5f);  // of the zoom's 2.5 s
    ASSERT_EQ(scene(), "StageSelectScene") << "the zoom runs";
    game.PressBack();
    game.Step(2);
    ASSERT_TRUE(Shown("ExitPopup"));
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage1"; }, 5));
    game.Step(2);
    EXPECT_FALSE(Shown("ExitPopup"));

    game.RunFor(1.0f);
    game.PressBack();
    game.Step(3);
    game.PressBack();
    game.Step(2);
    CloseCard();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.Step(2);
    EXPECT_FALSE(Shown("ExitPopup"));
    game.PressBack();
    game.Step(2);
    EXPECT_TRUE(Shown("ExitPopup"));
    EXPECT_FALSE(engine::Application::QuitRequested());
}

// The back key during an ad belongs to the card: ignored before its close button shows, it
// closes the ad after. Nothing under the card hears it: no notice, no second ad, no quit.
TEST_F(Adverts, TheBackKeyUnderTheCardIsTheCards) {
    ReachStage1();
    game.PressBack();
    game.Step(3);
    game.PressBack();
    game.Step(2);
    ASSERT_EQ(Cards(), 1);
    for (int i = 0; i < 2; ++i) {
        game.PressBack();
        game.Step(3);
    }
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(adCount(), 1);
    EXPECT_EQ(scene(), "Stage1") << "the back-to-map waits for the ad";
    game.RunFor(2.1f);
    game.PressBack();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.Step(2);
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(Shown("StageSelectPopup"));
    EXPECT_FALSE(Shown("ExitPopup"));

    // On the map: a store chosen, then the back key twice under its ad.
    game.RunFor(1.0f);
    game.Tap(Store(1));
    ASSERT_TRUE(game.RunUntil([&] { return Cards() == 1; }, 3));
    game.PressBack();
    game.Step(3);
    game.PressBack();
    game.Step(2);
    EXPECT_FALSE(engine::Application::QuitRequested());
    CloseCard();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage1"; }, 5));
    EXPECT_FALSE(Shown("ExitPopup"));
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_EQ(adCount(), 2);
}

}  // namespace
