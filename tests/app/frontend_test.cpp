// The front end played as a child plays it: taps, drags and the back key, from the splash
// through the title and the map into a stage and back, with the ads gate on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads/ParentalGate.h"
#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "engine/testing/ScriptedAds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/IntroSceneInstance.h"
#include "frontend/StoreFinder.h"
#include "shop/StagePhases.h"

namespace {

// Where the tests leave the pictures they took: the build's screenshot folder when set.
inline std::string Shots() {
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    return folder ? std::string(folder) + "/" : ::testing::TempDir();
}

using engine::Vec2;

class FrontEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    FrontEnd() {
        TaviGameInstance::beforeStageName.reset();
        engine::Ads::SetCurrent(nullptr);  // a fresh house-ad network
    }
    // Runs before the member `game` is destroyed, so a test's own ads go while the driver still
    // exists.
    ~FrontEnd() override { engine::Ads::SetCurrent(nullptr); }

    std::string scene() { return game.runtime().activeScene().name(); }
    // The middle of a store's front, where a child taps it.
    Vec2 Store(int number) {
        const engine::Vec3 p = game.Find("Store" + std::to_string(number)).transform().position();
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({p.x, p.y + 3.0f, p.z});
        return {s.x, s.y};
    }
    StoreFinder& finder() { return game.Find<StoreFinder>("StoreFinder"); }

    // Launch, watch the splash and the title, press start and ride the camera down.
    void ReachLiveMap() {
        game.LoadScene("Splash");
        ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 8));
        game.Tap(UiCentre(game, "StartButton"));
        ASSERT_TRUE(game.RunUntil([] { return InPhase<PlaySceneInstance>(); }, 6));
        game.Step(2);
    }
    void SwipeLeft() {
        game.Drag({900, 250}, {520, 250}, 10);
        ASSERT_TRUE(game.RunUntil([&] { return !finder().IsMoveAnimationing(); }, 2));
    }
    void PressBackTwice() {
        game.PressBack();
        game.Step(3);
        game.PressBack();
        game.Step(2);
    }
    void CloseHouseAd() {
        ASSERT_TRUE(Shown("HouseAd"));
        game.RunFor(2.1f);  // the close button appears after 2 s
        game.Tap(UiCentre(game, "Close"));
        game.Step(2);
        EXPECT_FALSE(Shown("HouseAd"));
    }
    int adCount() { return game.runtime().settings().GetInt("AD_COUNT", 0); }

    engine::testing::Driver game;
};

TEST_F(FrontEnd, FromTheSplashToAStageAndBackWithTheHouseAd) {
    game.LoadScene("Splash");
    game.RunFor(1.0f);
    EXPECT_EQ(scene(), "Splash");  // the logo is still playing
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 4));
    EXPECT_TRUE(Shown("Title_EN"));
    EXPECT_FALSE(Shown("StartButton")) << "the title buttons wait a second";
    ASSERT_TRUE(game.RunUntil([] { return Shown("StartButton") != nullptr; }, 2));

    game.Tap(UiCentre(game, "StartButton"));
    game.Step(2);
    const float pressed = engine::Time::time();
    EXPECT_FALSE(Shown("StartButton"));
    EXPECT_FALSE(Shown("ChannelButton"));
    ASSERT_TRUE(game.RunUntil([] { return InPhase<PlaySceneInstance>(); }, 6));
    EXPECT_NEAR(engine::Time::time() - pressed, 0.5f + 2.5f, 0.1f) << "0.5 s, then the flight";
    EXPECT_NEAR(engine::Camera::main()->transform().position().y, 0, 0.01);
    EXPECT_FALSE(Shown("Title"));

    SwipeLeft();
    SwipeLeft();
    EXPECT_EQ(finder().GetIndex(), 2);

    game.Tap(Store(3));  // the first transition passes without an ad
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage3"; }, 5));
    EXPECT_EQ(adCount(), 0);

    game.RunFor(1.0f);  // the ad loads meanwhile
    PressBackTwice();
    CloseHouseAd();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.Step(2);
    EXPECT_EQ(finder().GetIndex(), 2);
    EXPECT_NEAR(game.Find("Background").transform().position().x, -16, 0.01);
    EXPECT_FALSE(Shown("Title")) << "no title after a stage";

    game.RunFor(1.0f);
    game.Tap(Store(3));
    game.Step(5);
    EXPECT_EQ(scene(), "StageSelectScene") << "the stage waits for the ad";
    CloseHouseAd();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage3"; }, 5));
    EXPECT_EQ(adCount(), 2);
}

TEST_F(FrontEnd, WithoutAnAdTheErrorPopupShowsAndTheSceneStays) {
    auto scripted = std::make_unique<engine::testing::ScriptedAds>();
    auto* ads = scripted.get();
    engine::Ads::SetCurrent(std::move(scripted));
    ReachLiveMap();
    game.Tap(Store(1));
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "Stage1"; }, 5));

    PressBackTwice();
    EXPECT_TRUE(Shown("AdvertiseErrorPopup"));
    game.RunFor(1.0f);
    EXPECT_EQ(scene(), "Stage1");
    game.Tap(UiCentre(game, "Ok"));
    game.Step(2);
    EXPECT_FALSE(Shown("AdvertiseErrorPopup"));

    ads->SetReady(0);
    PressBackTwice();
    ads->Close();
    ASSERT_TRUE(game.RunUntil([&] { return scene() == "StageSelectScene"; }, 2));
    game.Step(2);

    game.Tap(Store(1));
    game.Step(2);
    EXPECT_TRUE(Shown("AdvertiseErrorPopup"));
    game.RunFor(3.0f);
    EXPECT_EQ(scene(), "StageSelectScene");
    EXPECT_EQ(adCount(), 1);
}

TEST_F(FrontEnd, TheBackKeyTwiceOnTheMapQuits) {
    ReachLiveMap();
    game.PressBack();
    game.Step(2);
    EXPECT_TRUE(Shown("ExitPopup"));
    game.RunFor(2.5f);  // the notice fades away
    EXPECT_FALSE(Shown("ExitPopup"));
    // The first press has lapsed with its notice, so this one only shows it again; were it still
    // counted, the app would quit here.
    game.PressBack();
    game.Step(2);
    EXPECT_TRUE(Shown("ExitPopup"));
    EXPECT_FALSE(engine::Application::QuitRequested());
    game.PressBack();
    game.Step(2);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(FrontEnd, TheBackKeyClosesTheSetupPopupFirst) {
    ReachLiveMap();
    game.Tap(UiCentre(game, "SetupButton"));
    game.Step(2);
    EXPECT_TRUE(Shown("SettingPopup"));
    game.PressBack();
    game.Step(2);
    EXPECT_FALSE(Shown("SettingPopup"));
    EXPECT_FALSE(Shown("ExitPopup"));
}

TEST_F(FrontEnd, ALanguageChangeReopensTheTitleInThatLanguage) {
    ReachLiveMap();
    game.Tap(UiCentre(game, "SetupButton"));
    game.Step(2);
    // Every language stands in the popup, each in its own script, nothing to open first.
    for (int i = 0; i < 13; ++i) {
        const engine::Rect item =
            game.Find("Item " + std::to_string(i)).GetComponent<engine::RectTransform>()->screenRect();
        const engine::Rect panel = game.Find("Panel").GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(item.x >= panel.x && item.x + item.width <= panel.x + panel.width &&
                    item.y >= panel.y && item.y + item.height <= panel.y + panel.height)
            << i;
    }
    game.Screenshot(Shots() + "setup_popup.png");
    game.Tap(UiCentre(game, "Item 9"));  // 日本語
    game.Step(2);
    game.Tap(UiCentre(game, "Ok"));
    ASSERT_TRUE(game.RunUntil([] { return Shown("Title_JA") != nullptr; }, 2));
    EXPECT_TRUE(InPhase<IntroSceneInstance>());
    EXPECT_FALSE(Shown("Title_EN"));
    EXPECT_FALSE(Shown("SettingPopup"));
    EXPECT_EQ(game.runtime().settings().GetInt("Language", 0), 22);
}

// The title's two promotional links open the browser only once a grown-up has held the
// button for 3 s and picked the product of the multiplication out of five answers. A wrong
// answer locks the gate for 30 s behind a waiting picture, closed or not.
TEST_F(FrontEnd, ThePromoLinksOpenOnlyPastTheParentalGate) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    game.LoadScene("Splash");
    ASSERT_TRUE(game.RunUntil([] { return Shown("ChannelButton") != nullptr; }, 8));

    // Pick the answer at `offset` from the right one among the three shown.
    auto answer = [&](bool right) {
        const std::string q = game.Find<engine::Text>("QuestionText").text;
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(q.c_str(), "%d × %d", &a, &b), 2) << q;
        for (int i = 0; i < ParentalGate::kAnswers; ++i) {
            const std::string name = "Answer" + std::to_string(i);
            const std::string label = game.Find(name).GetComponentInChildren<engine::Text>()->text;
            if ((std::stoi(label) == a * b) == right) {
                game.Tap(UiCentre(game, name));
                game.Step(2);
                return;
            }
        }
        FAIL() << "no such answer to " << q;
    };

    game.Tap(UiCentre(game, "ChannelButton"));
    game.Step(2);
    ASSERT_TRUE(Shown("ParentalGate"));
    game.Hold(UiCentre(game, "HoldButton"), 1.5f);
    EXPECT_FALSE(Shown("Question")) << "let go too soon";
    game.Hold(UiCentre(game, "HoldButton"), 3.2f);
    ASSERT_TRUE(Shown("Question"));
    answer(false);
    EXPECT_TRUE(Shown("Wait"));
    EXPECT_FALSE(Shown("Question"));
    EXPECT_TRUE(opened.empty());
    game.Tap(UiCentre(game, "Close"));
    game.Step(2);
    EXPECT_FALSE(Shown("ParentalGate"));

    game.Tap(UiCentre(game, "OtherGameButton"));  // reopened, still locked
    game.Step(2);
    EXPECT_TRUE(Shown("Wait"));
    game.Hold(UiCentre(game, "Moon"), 3.2f);  // no tapping shortens the wait
    EXPECT_TRUE(Shown("Wait"));
    game.RunFor(ParentalGate::kLockSeconds - 3.0f);
    EXPECT_FALSE(Shown("Wait"));
    game.Hold(UiCentre(game, "HoldButton"), 3.2f);
    answer(true);
    EXPECT_FALSE(Shown("ParentalGate"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("play.google.com"), std::string::npos) << opened[0];
    engine::Application::SetUrlOpener(nullptr);
}

// The map shows a child what to tap: the next store to play bounces, and on the first visit
// the guide hand taps it after 3 s without a touch; a touch sends the hand away.
TEST_F(FrontEnd, TheMapShowsTheStoreToPlayNext) {
    ReachLiveMap();
    engine::GameObject& hand = game.Find("MapGuide").transform().Find("MapHand")->gameObject();
    engine::Transform& first = game.Find("Store1").transform();
    engine::Transform& second = game.Find("Store2").transform();
    float lowest = 1, highest = 1;
    for (int frame = 0; frame < 80; ++frame) {
        game.Step();
        lowest = std::min(lowest, first.localScale().y);
        highest = std::max(highest, first.localScale().y);
        EXPECT_EQ(second.localScale().y, 1) << "only the next store bounces";
    }
    EXPECT_GT(highest, 1.02f) << "a gentle hop";
    EXPECT_LT(highest, 1.1f);
    EXPECT_FALSE(hand.activeSelf()) << "the hand waits 3 s";
    ASSERT_TRUE(game.RunUntil([&] { return hand.activeSelf(); }, 2));
    const engine::Vec3 tip = hand.transform().position();
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(tip);
    const Vec2 fingertip{s.x, s.y};
    const engine::Rect door = {Store(1).x - 200, Store(1).y - 300, 400, 600};
    EXPECT_TRUE(door.Contains(fingertip)) << fingertip.x << ", " << fingertip.y;
    EXPECT_EQ(game.runtime().settings().GetInt("MapGuide_Seen", 0), 1);
    game.Screenshot(Shots() + "map_first_visit.png");

    // The child swipes: the hand goes, and comes back at the next store 3 s after.
    SwipeLeft();
    EXPECT_FALSE(hand.activeSelf());
    game.RunFor(2.5f);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_TRUE(game.RunUntil([&] { return hand.activeSelf(); }, 1)) << "still the first visit";
}

// Cleared stores wear their mark and the first store not cleared bounces; a later visit has
// no hand.
TEST_F(FrontEnd, ClearedStoresWearTheirMark) {
    auto& settings = game.runtime().settings();
    settings.SetInt("STAGE_CLEARED_Stage1", 1);
    settings.SetInt("STAGE_CLEARED_Stage3", 1);
    settings.SetInt("MapGuide_Seen", 1);
    ReachLiveMap();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(game.Find("Store" + std::to_string(n)).transform().Find("Cleared")->gameObject().activeSelf(),
                  n == 1 || n == 3)
            << n;
    SwipeLeft();
    float highest = 1;
    for (int frame = 0; frame < 80; ++frame) {
        game.Step();
        highest = std::max(highest, game.Find("Store2").transform().localScale().y);
        EXPECT_EQ(game.Find("Store1").transform().localScale().y, 1);
    }
    EXPECT_GT(highest, 1.02f) << "Store2, the first not cleared";
    game.RunFor(4);
    EXPECT_FALSE(game.Find("MapGuide").transform().Find("MapHand")->gameObject().activeSelf());
    game.Screenshot(Shots() + "map_cleared.png");
}

// Choosing a store glides the camera in; the view never leaves the map's picture.
TEST_F(FrontEnd, TheZoomIntoAStoreStaysOnTheMap) {
    ReachLiveMap();
    game.Tap(Store(1));
    const engine::Camera& camera = *engine::Camera::main();
    for (int frame = 0; frame < 150 && scene() == "StageSelectScene"; ++frame) {
        game.Step();
        const float y = camera.transform().position().y;
        EXPECT_GE(y - camera.orthographicSize, -5.4f - 1e-3f) << "frame " << frame;
        EXPECT_LE(y + camera.orthographicSize, 5.4f + 1e-3f) << "frame " << frame;
    }
}

// Every word the game says to the child follows the chosen language: the grown-up gate on the
// title, the "press again" notices of the map and of a stage; a language the setup popup does
// not offer reads English.
struct LanguageCase {
    int stored;  // the settings store's "Language" code
    std::string gate, quit, map;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << "language " << c.stored; }

class FrontEndWords : public FrontEnd, public ::testing::WithParamInterface<LanguageCase> {
protected:
    std::string Label(const std::string& owner) {
        engine::Transform* label = game.Find(owner).transform().Find("Label");
        return label ? label->gameObject().GetComponent<engine::Text>()->text : std::string();
    }
};

TEST_P(FrontEndWords, FollowTheChosenLanguage) {
    const LanguageCase& c = GetParam();
    game.runtime().settings().SetInt("Language", c.stored);
    game.LoadScene("Splash");
    ASSERT_TRUE(game.RunUntil([] { return Shown("ChannelButton") != nullptr; }, 8));
    game.Tap(UiCentre(game, "ChannelButton"));
    game.Step(2);
    ASSERT_TRUE(Shown("ParentalGate"));
    EXPECT_EQ(game.Find("Hold").transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
              c.gate);
    game.Screenshot(Shots() + "gate_" + std::to_string(c.stored) + ".png");
    game.PressBack();
    game.Step(2);
    ASSERT_FALSE(Shown("ParentalGate"));

    game.Tap(UiCentre(game, "StartButton"));
    ASSERT_TRUE(game.RunUntil([] { return InPhase<PlaySceneInstance>(); }, 6));
    game.Step(2);
    game.PressBack();
    game.Step(3);
    ASSERT_TRUE(Shown("ExitPopup"));
    EXPECT_EQ(Label("ExitPopup"), c.quit);
    game.Screenshot(Shots() + "quit_notice_" + std::to_string(c.stored) + ".png");
    ASSERT_TRUE(game.RunUntil([] { return !Shown("ExitPopup"); }, 5));

    game.LoadScene("Stage1");
    game.RunFor(1);
    game.PressBack();
    game.Step(3);
    ASSERT_TRUE(Shown("StageSelectPopup"));
    EXPECT_EQ(Label("StageSelectPopup"), c.map);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FrontEndWords,
    ::testing::Values(
        LanguageCase{23, "어른만\n3초 동안 누르세요", "다시 누르면 끝나요", "다시 누르면 지도로"},
        LanguageCase{10, "Grown-ups only\nHold for 3 s", "Press again to quit",
                     "Press again for the map"},
        LanguageCase{36, "สำหรับผู้ใหญ่เท่านั้น\nกดค้างไว้ 3 วินาที", "กดอีกครั้งเพื่อออก",
                     "กดอีกครั้งเพื่อกลับไปที่แผนที่"},
        LanguageCase{22, "大人の方だけ\n3秒間押してください", "もう一度押すと終わります",
                     "もう一度押すと地図へ"},
        LanguageCase{30, "Только для взрослых\nУдерживай 3 с", "Нажми ещё раз, чтобы выйти",
                     "Нажми ещё раз, чтобы вернуться к карте"},
        // Italian is not offered: English.
        LanguageCase{21, "Grown-ups only\nHold for 3 s", "Press again to quit",
                     "Press again for the map"}),
    [](const auto& info) { return "Code" + std::to_string(info.param.stored); });

}  // namespace

namespace {

// The stand-alone intro in a scene of its own: the house zooms in, the door opens, the open
// door leads into the first stage; touches while a move runs are ignored.
TEST(StandAloneIntro, HouseDoorThenTheFirstStage) {
    // Outside the fixture, so the types are registered here.
    RegisterGameTypes();
    engine::testing::Driver game;
    game.LoadScene("Intro");
    game.Step(2);
    auto centre = [&](const char* name) {
        const engine::Rect r = game.Find(name).GetComponent<engine::RectTransform>()->screenRect();
        return Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Held from the start because the house is inactive by the time it is checked again.
    engine::GameObject& house = game.Find("House");
    game.Tap(centre("House"));
    game.RunFor(0.5f);
    EXPECT_FALSE(engine::GameObject::Find("StartButton"));
    game.Tap(centre("House"));  // ignored: the zoom runs
    ASSERT_TRUE(game.RunUntil([] { return engine::GameObject::Find("Close") != nullptr; }, 4));
    EXPECT_FALSE(house.activeSelf());
    // The scale reached by the zoom remains on the hidden house.
    EXPECT_GT(house.transform().localScale().x, 5.0f);

    game.Tap(centre("Close"));
    game.Step(3);
    game.Tap(centre("Close"));  // ignored: the door opens
    ASSERT_TRUE(game.RunUntil([] { return engine::GameObject::Find("Open") != nullptr; }, 1));
    EXPECT_FALSE(engine::GameObject::Find("Close"));
    game.Tap(centre("Open"));
    ASSERT_TRUE(game.RunUntil([&] { return game.runtime().activeScene().name() == "Stage1"; }, 1));
}

}  // namespace
