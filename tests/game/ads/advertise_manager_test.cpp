// The advertising gate, its popups and the language list, over a scripted ads facade.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ads/AdvertiseManager.h"
#include "ads/ParentalGate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "engine/services/Random.h"
#include "engine/testing/ScriptedAds.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "game/framework/GameFixture.h"

namespace {

constexpr int kHouse = static_cast<int>(engine::AdNetwork::House);

// Runs the advertising code over a scripted facade. This class shares its name with engine::Ads,
// so the engine's one is written in full here.
class Ads : public GameFixture {
protected:
    Ads() {
        auto scripted = std::make_unique<engine::testing::ScriptedAds>();
        // The pointer is kept before ownership moves to the engine, so that tests can go on
        // scripting the facade and reading what it recorded.
        ads = scripted.get();
        engine::Ads::SetCurrent(std::move(scripted));
    }
    // Takes the scripted facade away so that it does not stay current for later tests; ads must
    // not be used after this.
    ~Ads() override { engine::Ads::SetCurrent(nullptr); }

    // A manager whose four popups are children of its object, as in the game.
    AdvertiseManager& MakeManager(int ticket) {
        auto* root = engine::GameObject::Create("AdvertiseManager");
        auto popup = [&](const char* name) {
            auto* go = engine::GameObject::Create(name, &root->transform());
            go->AddComponent<engine::Image>();
            // Popups start hidden, so one found active later was opened by the manager or by the
            // test itself.
            go->SetActive(false);
            return go;
        };
        auto* m = root->AddComponent<AdvertiseManager>();
        m->AdvertiseErrorPopup = popup("ErrorPopup");
        m->SettingPopup = popup("SettingPopup");
        m->ExitPopup = popup("ExitPopup");
        m->StageSelectPopup = popup("StageSelectPopup");
        // The number of free passes through the gate: with 1 the first transition needs no ad,
        // with 0 each one does.
        m->tempAdPassTicket = ticket;
        return *m;
    }
    // Read from the stored settings, so it checks what is saved and not a counter inside the
    // manager.
    int adCount() { return settings().GetInt("AD_COUNT", 0); }

    engine::testing::ScriptedAds* ads = nullptr;
};

// One row of the gate's table: the ticket and ad readiness going in, and the visible results
// coming out.
struct GateCase {
    const char* name;
    int ticket;
    bool ready;
    bool passes;      // what the gate returns
    bool runsAtOnce;  // the transition runs inside the call
    int shows;        // ads shown
    bool errorPopup;
};
// Makes gtest show the case name instead of raw bytes. It has to sit in the same namespace as
// GateCase to be found.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gate : public Ads, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, StatesOfTheGate) {
    const GateCase& c = GetParam();
    AdvertiseManager& manager = MakeManager(c.ticket);
    ads->SetReady(kHouse, c.ready);
    int runs = 0;
    // The result tells whether the transition was accepted, not whether it ran: with an ad shown
    // the gate returns true while runs is still 0.
    EXPECT_EQ(AdvertiseManager::CheckADFunction([&] { ++runs; }), c.passes);
    EXPECT_EQ(runs, c.runsAtOnce ? 1 : 0);
    EXPECT_EQ(static_cast<int>(ads->shows.size()), c.shows);
    EXPECT_EQ(adCount(), c.shows);
    EXPECT_EQ(manager.AdvertiseErrorPopup->activeSelf(), c.errorPopup);
    // The offer wall is told of each ad shown, so it has one such entry with an ad and none
    // without.
    EXPECT_EQ(std::count(offerWall.begin(), offerWall.end(), "SHOW_AD 0"), c.shows);

    // Closing the ad runs a waiting transition once; nothing else runs one.
    ads->Close();
    // The second close finds nothing waiting. After a free pass runs stays at 1, after an ad it
    // goes from 0 to 1 at the first close, and after a refusal it stays at 0.
    ads->Close();
    EXPECT_EQ(runs, c.passes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gate,
    ::testing::Values(GateCase{"FreePassWithoutAnAd", 1, false, true, true, 0, false},
                      GateCase{"FreePassEvenWithAnAdReady", 1, true, true, true, 0, false},
                      GateCase{"AdShownThenTransitionAtClose", 0, true, true, false, 1, false},
                      GateCase{"NoAdReadyShowsTheErrorPopup", 0, false, false, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, OnlyTheFirstPassIsFree) {
    MakeManager(1);
    ads->SetReady(kHouse);
    std::vector<int> ran;
    AdvertiseManager::CheckADFunction([&] { ran.push_back(1); });
    AdvertiseManager::CheckADFunction([&] { ran.push_back(2); });
    // The first call spent the only ticket and ran at once; the second is waiting for its ad to
    // close.
    EXPECT_EQ(ran, std::vector<int>{1});
    ads->Close();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(Ads, AGateCallDuringAnAdReplacesTheWaitingTransitionAndShowsNoSecondAd) {
    MakeManager(0);
    ads->SetReady(kHouse);
    std::vector<int> ran;
    EXPECT_TRUE(AdvertiseManager::CheckADFunction([&] { ran.push_back(1); }));
    // Showing an ad uses up its readiness. It is set again so that a second ad would be possible,
    // and only the ad still open can be what prevents it.
    ads->SetReady(kHouse);
    EXPECT_TRUE(AdvertiseManager::CheckADFunction([&] { ran.push_back(2); }));
    EXPECT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(adCount(), 1);
    ads->Close();
    // The first transition was replaced and is lost: it runs neither now nor later.
    EXPECT_EQ(ran, std::vector<int>{2});
    // Closed, the gate shows the next ad again.
    AdvertiseManager::CheckADFunction([&] { ran.push_back(3); });
    EXPECT_EQ(ads->shows.size(), 2u);
}

TEST_F(Ads, ASkippedRewardedAdPassesTheGateAgain) {
    MakeManager(0);
    ads->SetReady(kHouse);
    int runs = 0;
    // The transition waits for the ad, so runs is still 0 here and must stay so through the skip.
    AdvertiseManager::CheckADFunction([&] { ++runs; });
    ads->SetReady(kHouse);
    ads->SkipRewarded();  // a second ad is shown for the same transition
    EXPECT_EQ(ads->shows.size(), 2u);
    // Only completing the second ad runs the transition, and it runs once although two ads were
    // shown for it.
    ads->CompleteRewarded();
    EXPECT_EQ(runs, 1);

    AdvertiseManager::CheckADFunction([&] { ++runs; });  // no ad ready: dropped on skip
    ads->SkipRewarded();
    ads->Close();
    EXPECT_EQ(runs, 1);
}

TEST_F(Ads, ReadinessAsksEveryConfiguredNetworkToLoad) {
    AdvertiseManager& manager = MakeManager(0);
    // Forgets loads asked for while the manager was being set up, so the list holds only those
    // made by the call under test.
    ads->loads.clear();
    EXPECT_FALSE(manager.IsAdvertiseReady());
    EXPECT_EQ(ads->loads, (std::vector<int>{0, 1, 2}));
    ads->SetReady(1);
    ads->loads.clear();
    EXPECT_TRUE(manager.IsAdvertiseReady());
    // Network 1 is ready and is not asked again, but a ready network does not keep the others from
    // being refilled.
    EXPECT_EQ(ads->loads, (std::vector<int>{0, 2}));
}

TEST_F(Ads, ShowsFromTheFirstReadyNetworkOfItsList) {
    AdvertiseManager& manager = MakeManager(0);
    manager.adNetworks = {0, 2};
    // Network 0 comes first in the list but is not ready, so the search moves on to network 2.
    ads->SetReady(2);
    EXPECT_TRUE(AdvertiseManager::CheckADFunction([] {}));
    EXPECT_EQ(ads->shows, std::vector<int>{2});
    // Network 2 sits at position 1; one step further is 2, the size of the list, so the index
    // wraps.
    EXPECT_EQ(manager.AdNetworkIndex, 0u);  // advanced past the end, back to 0
}

TEST_F(Ads, PreloadRunsOncePerRun) {
    AdvertiseManager& manager = MakeManager(0);
    ads->loads.clear();
    AdvertiseManager::ActiveOnAD();
    // This flag marks the preload as started, which is why the second call below adds no load.
    EXPECT_TRUE(manager.AdCoolRoutine);
    EXPECT_EQ(ads->loads, std::vector<int>{0});
    AdvertiseManager::ActiveOnAD();
    EXPECT_EQ(ads->loads, std::vector<int>{0});
}

TEST_F(Ads, TheFirstManagerStaysAndLaterCopiesRemoveThemselves) {
    AdvertiseManager& first = MakeManager(1);
    auto* copy = engine::GameObject::Create("Copy");
    copy->AddComponent<AdvertiseManager>();
    // The reference turns false once the object is destroyed, whereas the plain pointer would
    // dangle and could not be tested.
    engine::Ref<engine::GameObject> copyRef = copy;
    // Removal takes effect during a step, not inside AddComponent, so the check has to come after
    // it.
    game.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AdvertiseManager::adManager, &first);
}

// The gate calls back after the ad closes; by then the stage's game instance may have been
// replaced. The callback must not reach the replaced one.
TEST_F(Ads, AnAdClosingAfterTheGameInstanceWasReplacedDoesNothing) {
    game.LoadScene("Stage3");
    game.Step();
    MakeManager(0);
    ads->SetReady(kHouse);
    // With no ticket left the way back to the map has to show an ad, and the scene change waits
    // until that ad closes.
    TaviSingleton::FindInstance<TaviGameInstance>()->OnStageClearExit();
    ASSERT_EQ(ads->shows.size(), 1u);

    // A newer game of the same stage registers; the old instance's object is destroyed.
    auto* newer = engine::GameObject::Create("Newer");
    newer->AddComponent<TaviGameInstance>();
    newer->AddComponent<SceneInstanceManager>();
    // Gives the replaced instance's object time to be destroyed before the ad closes, which is the
    // order this test is about.
    game.Step(2);
    ads->Close();
    game.Step(2);
    // Neither trace of the old transition may appear: no stage is recorded and the scene stays the
    // same.
    EXPECT_FALSE(TaviGameInstance::beforeStageName);
    EXPECT_EQ(game.runtime().activeScene().name(), "Stage3");
}

TEST_F(Ads, AnAdClosingReturnsTheLiveGameInstanceToTheMap) {
    game.LoadScene("Stage3");
    game.Step();
    MakeManager(0);
    ads->SetReady(kHouse);
    TaviSingleton::FindInstance<TaviGameInstance>()->OnStageClearExit();
    // Closing only asks for the new scene; the steps after it carry out the change.
    ads->Close();
    game.Step(2);
    // The stage just left is recorded on the way out, in contrast to the test above, where the
    // instance had been replaced.
    EXPECT_EQ(TaviGameInstance::beforeStageName, std::optional<std::string>("Stage3"));
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
}

// Pairs the number stored under "Language" with the position expected in the manager's list of
// languages. The two number ranges are unrelated.
struct LanguageCase {
    int stored;
    int index;
};
class LanguageIndex : public Ads, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageIndex, PositionInTheOfferedList) {
    settings().SetInt("Language", GetParam().stored);
    EXPECT_EQ(AdvertiseManager::GetLanguageIndex(), GetParam().index);
}

// 9 and 42 give position 1, the same as 10, so different stored numbers can lead to one entry.
INSTANTIATE_TEST_SUITE_P(Stored, LanguageIndex,
                         ::testing::Values(LanguageCase{23, 0}, LanguageCase{10, 1},
                                           LanguageCase{41, 4}, LanguageCase{40, 5},
                                           LanguageCase{22, 9}, LanguageCase{30, 12},
                                           LanguageCase{9, 1}, LanguageCase{42, 1}));

TEST_F(Ads, TheExitNoticeFadesSoALaterPressShowsItAgain) {
    AdvertiseManager& manager = MakeManager(1);
    // The notice shows, fades after 1 s and about 1 s of fading, and shows again.
    manager.OnExitPopup();
    EXPECT_TRUE(manager.ExitPopup->activeSelf());
    // A little more than the 1 s on show plus about 1 s of fading, so the notice is surely gone.
    game.RunFor(2.2f);
    EXPECT_FALSE(manager.ExitPopup->activeSelf());
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Pressed again while the notice shows: the game quits.
    manager.OnExitPopup();
    // One second is too short for the notice to fade out, so the next press finds it still active
    // and counts as the confirmation.
    game.RunFor(1.0f);
    manager.OnExitPopup();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(Ads, BackToMapNoticeConfirmsThroughTheGate) {
    game.LoadScene("Stage3");
    game.Step();
    // The free pass lets the confirmation through at once. With no ticket and no ad ready the gate
    // would refuse and the scene would not change.
    AdvertiseManager& manager = MakeManager(1);
    manager.OnStageSelectPopup();
    EXPECT_TRUE(manager.StageSelectPopup->activeSelf());
    // The first press showed the notice; this one confirms it, hides it and goes through the gate.
    manager.OnStageSelectPopup();
    EXPECT_FALSE(manager.StageSelectPopup->activeSelf());
    game.Step(2);
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
}

}  // namespace

namespace {

// Every question: factors 2 to 9, five different positive answers, the product among them.
TEST(ParentalGateQuestion, OffersTheProductAndFourOtherAnswers) {
    // Fixed seeds make the 200 questions the same on each run, and the seed in a failure message
    // is enough to repeat one.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        const ParentalGate::Question q = ParentalGate::MakeQuestion();
        ASSERT_GE(q.a, 2);
        ASSERT_LE(q.a, 9);
        ASSERT_GE(q.b, 2);
        ASSERT_LE(q.b, 9);
        // These are ASSERTs because the index is used right below; a bad one has to end the test
        // before it reads outside the answers.
        ASSERT_GE(q.right, 0);
        ASSERT_LT(q.right, ParentalGate::kAnswers);
        EXPECT_EQ(q.answers[q.right], q.a * q.b) << seed;
        // A set drops duplicates, so it is as large as the list only if all the answers differ.
        std::set<int> different(q.answers.begin(), q.answers.end());
        EXPECT_EQ(different.size(), q.answers.size()) << seed;
        for (int v : q.answers) EXPECT_GT(v, 0);
    }
}

}  // namespace

namespace {

// The screen on which the back key is pressed: Map calls OnExitPopup and Stage calls
// OnStageSelectPopup.
enum class Flow { Map, Stage };
enum class Open { None, Setting, Error, ExitNotice, StageNotice };
// One back key press: the popup open before it, the one open after it, and whether it asks to
// quit.
struct WalkCase {
    const char* name;
    Flow flow;
    Open open;
    Open openAfter;  // the one popup open after the back key
    bool quits;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
class BackKeyWalk : public Ads, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(BackKeyWalk, ClosesAPopupShowsTheNoticeOrConfirmsIt) {
    const WalkCase& c = GetParam();
    // With a free pass, confirming the stage notice goes straight through the gate, so the error
    // popup cannot appear and blur the result.
    AdvertiseManager& m = MakeManager(1);
    // Turns an Open value into the manager's popup object, or null for None, so one loop can check
    // all four.
    auto popup = [&](Open o) -> engine::GameObject* {
        switch (o) {
            case Open::Setting:
                return m.SettingPopup.get();
            case Open::Error:
                return m.AdvertiseErrorPopup.get();
            case Open::ExitNotice:
                return m.ExitPopup.get();
            case Open::StageNotice:
                return m.StageSelectPopup.get();
            case Open::None:
                return nullptr;
        }
        // The switch returns for each named value; this covers a number outside them.
        return nullptr;
    };
    if (auto* p = popup(c.open)) p->SetActive(true);
    if (c.flow == Flow::Map)
        m.OnExitPopup();
    else
        m.OnStageSelectPopup();
    // Checks all four popups, so a press that closes the right one but opens another fails too.
    // The printed number is the position in Open.
    for (Open o : {Open::Setting, Open::Error, Open::ExitNotice, Open::StageNotice})
        EXPECT_EQ(popup(o)->activeSelf(), o == c.openAfter) << static_cast<int>(o);
    EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
}

// Any other open popup is closed first, including the notice that belongs to the other screen;
// only the screen's own notice turns a press into a confirmation. In the quitting case that notice
// stays open, as the press merely requests the quit.
INSTANTIATE_TEST_SUITE_P(
    Walks, BackKeyWalk,
    ::testing::Values(
        WalkCase{"MapClosesTheSetupPopup", Flow::Map, Open::Setting, Open::None, false},
        WalkCase{"MapClosesTheErrorPopup", Flow::Map, Open::Error, Open::None, false},
        WalkCase{"MapClosesAStageNotice", Flow::Map, Open::StageNotice, Open::None, false},
        WalkCase{"MapShowsTheExitNotice", Flow::Map, Open::None, Open::ExitNotice, false},
        WalkCase{"MapQuitsWhileTheNoticeShows", Flow::Map, Open::ExitNotice, Open::ExitNotice,
                 true},
        WalkCase{"StageClosesTheSetupPopup", Flow::Stage, Open::Setting, Open::None, false},
        WalkCase{"StageClosesAnExitNotice", Flow::Stage, Open::ExitNotice, Open::None, false},
        WalkCase{"StageShowsTheMapNotice", Flow::Stage, Open::None, Open::StageNotice, false},
        WalkCase{"StageConfirmsTheMapNotice", Flow::Stage, Open::StageNotice, Open::None, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class SetupPopup : public Ads {
protected:
    engine::Dropdown& AddDropdown(AdvertiseManager& m) {
        auto* go = engine::GameObject::Create("Language", &m.SettingPopup->transform());
        auto* d = go->AddComponent<engine::Dropdown>();
        // One option per language, so a position in the dropdown is also a position in the
        // manager's list. The texts play no part in these tests.
        d->options.assign(AdvertiseManager::languages.size(), "language");
        m.LanguageDropDown = d;
        return *d;
    }
};

TEST_F(SetupPopup, OpensOnTheLanguageInUseAndNotOverAnotherPopup) {
    // 22 stands at position 9 of the list, which is the value the dropdown has to show once the
    // popup opens.
    settings().SetInt("Language", 22);
    AdvertiseManager& m = MakeManager(1);
    engine::Dropdown& d = AddDropdown(m);
    // While another popup is open the request is ignored, not put off: the setup popup opens only
    // when asked again.
    m.ExitPopup->SetActive(true);
    m.OnSetupPopupShow();
    EXPECT_FALSE(m.SettingPopup->activeSelf());
    m.ExitPopup->SetActive(false);
    m.OnSetupPopupShow();
    EXPECT_TRUE(m.SettingPopup->activeSelf());
    EXPECT_EQ(d.value, 9);
}

TEST_F(SetupPopup, TheSameLanguageClosesWithoutReloading) {
    settings().SetInt("Language", 10);
    // Serves as a marker: a map reload through the setup popup clears this name, so finding it
    // intact shows that none happened.
    TaviGameInstance::beforeStageName = "Stage2";
    AdvertiseManager& m = MakeManager(1);
    AddDropdown(m);
    m.OnSetupPopupShow();
    m.OnSetupPopupClose();
    EXPECT_FALSE(m.SettingPopup->activeSelf());
    EXPECT_EQ(TaviGameInstance::beforeStageName, std::optional<std::string>("Stage2"));
    // A scene change would need a few steps to show, so the test runs them before it rules one
    // out.
    game.Step(2);
    EXPECT_NE(game.runtime().activeScene().name(), "StageSelectScene");
}

TEST_F(SetupPopup, ANewLanguageIsKeptAndTheMapReopensWithItsTitle) {
    settings().SetInt("Language", 10);
    TaviGameInstance::beforeStageName = "Stage2";
    AdvertiseManager& m = MakeManager(1);
    engine::Dropdown& d = AddDropdown(m);
    m.OnSetupPopupShow();
    // Only the dropdown changes here; the new language is stored when the popup closes, where
    // position 0 becomes the number 23.
    d.SetValue(0);  // Korean
    m.OnSetupPopupClose();
    EXPECT_EQ(settings().GetInt("Language", 0), 23);
    // The stage name is cleared before the map loads again, unlike when the same language is kept.
    EXPECT_FALSE(TaviGameInstance::beforeStageName);
    game.Step(2);
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
}

}  // namespace
