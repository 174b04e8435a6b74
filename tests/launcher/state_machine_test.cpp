// The portal's state machine as the page drives it with "state" messages.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Screen.h"
#include "launcher/LauncherFixture.h"

namespace {

// One scripted run of the page. The visibility list must match exactly in length and order, so a
// call too many fails even if the page ends up in the right visibility.
struct StateCase {
    const char* name;
    std::vector<const char*> states;  // "state" values sent in order
    Kelvano_State finalState;
    int splashDone, logInPass, prepareDone;
    std::vector<bool> visibility;  // every SetVisibility call, in order
};

// LauncherTest carries no parameter of its own, so the table's row type is mixed in here and the
// same fixture still serves the plain TEST_F tests below.
class StateMachineTest : public LauncherTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateMachineTest, FollowsThePage) {
    const StateCase& c = GetParam();
    int splashDone = 0, logInPass = 0, prepareDone = 0;
    // The callbacks go in before the first message, so one that runs on the very first state is
    // counted too.
    launcher().callbackSplashDone = [&] { ++splashDone; };
    launcher().callbackLogInPass = [&] { ++logInPass; };
    launcher().callbackPrepareDone = [&] { ++prepareDone; };
    for (const char* state : c.states) Send("state", state);
    EXPECT_EQ(launcher().cur_state, c.finalState);
    EXPECT_EQ(splashDone, c.splashDone);
    EXPECT_EQ(logInPass, c.logInPass);
    EXPECT_EQ(prepareDone, c.prepareDone);
    EXPECT_EQ(page->visibilityCalls, c.visibility);
}

using S = Kelvano_State;
// Repeats are what these rows pin down. A second "init" sends no second SetVisibility(true), but a
// second "hide" does hide again, while its prepare callback runs only once. In the need_login row
// the second banner hides the page again yet leaves logInPass at 1. "splash_done" runs its
// callback and leaves the state at NONE, and "Main" is not "main": the text is matched by case,
// and a miss sets NONE without touching the visibility.
INSTANTIATE_TEST_SUITE_P(
    Transitions, StateMachineTest,
    ::testing::Values(
        StateCase{"init_shows_the_page", {"init"}, S::INIT, 0, 0, 0, {true}},
        StateCase{
            "splash_done_twice_runs_once", {"splash_done", "splash_done"}, S::NONE, 1, 0, 0, {}},
        StateCase{"banner_after_pass_login_runs_no_pass",
                  {"pass_login", "banner"},
                  S::BANNER,
                  0,
                  0,
                  0,
                  {false}},
        StateCase{"banner_after_need_login_runs_pass_once",
                  {"need_login", "banner", "need_login", "banner"},
                  S::BANNER,
                  0,
                  1,
                  0,
                  {false, false}},
        StateCase{"hide_twice_hides_twice_prepares_once",
                  {"hide", "hide"},
                  S::HIDE,
                  0,
                  0,
                  1,
                  {false, false}},
        StateCase{"wrong_case_is_none", {"init", "Main"}, S::NONE, 0, 0, 0, {true}},
        StateCase{"unknown_text_is_none", {"main", "somewhere"}, S::NONE, 0, 0, 0, {}},
        StateCase{"same_state_again_does_nothing", {"init", "init"}, S::INIT, 0, 0, 0, {true}},
        StateCase{"chat_right_shows_the_page", {"chat_right"}, S::CHAT_RIGHT, 0, 0, 0, {true}},
        StateCase{"gate_with_a_pass",
                  {"init", "splash_done", "pass_login", "banner", "hide"},
                  S::HIDE,
                  1,
                  0,
                  1,
                  {true, false, false}},
        StateCase{"gate_with_a_login",
                  {"init", "splash_done", "need_login", "banner", "hide"},
                  S::HIDE,
                  1,
                  1,
                  1,
                  {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, ChatModesTakeTheirShareOfA1280PixelScreen) {
    // The margins below hold for this width only, so the test stops here if the screen differs.
    ASSERT_EQ(engine::Screen::width(), 1280);
    launcher().SetKelvanoState(Kelvano_State::CHAT_RIGHT);
    launcher().SetKelvanoState(Kelvano_State::CHAT_LEFT);
    // Four different values, so that two swapped edges show up in the margins.
    launcher().WebViewRect = {1, 2, 3, 4};
    KelvanoLauncher::OnScreenModeChange(Kelvano_ScreenMode::NONE);
    // Both chat modes keep 813 pixels clear on one side, which leaves 1280 - 813 = 467 for the
    // page. The last entry is WebViewRect with its second and fourth values exchanged: {1, 2, 3,
    // 4} arrives as {1, 4, 3, 2}.
    const std::vector<std::vector<int>> expected{{813, 0, 0, 0}, {0, 0, 813, 0}, {1, 4, 3, 2}};
    EXPECT_EQ(page->margins, expected);
}

TEST_F(LauncherTest, TheAccountCheckShowsTheLoginOnlyWhenThePortalNeedsOne) {
    int passed = 0;
    // With no login asked for yet, the callback runs inside the call itself and the page is sent
    // no script.
    KelvanoLauncher::OnAccountCheckAndPlay([&] { ++passed; }, nullptr);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(page->scripts.empty());

    // An account is stored first, so that the "-" read further down proves a clearing and not just
    // a value that was never set.
    Send("ano", "77");
    Send("state", "need_login");
    // After need_login the same call must hold the callback back: the count stays at 1 until the
    // page reports "banner", which then brings it to 2.
    KelvanoLauncher::OnAccountCheckAndPlay([&] { ++passed; }, nullptr);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(KelvanoLauncher::GetAccountNo(), "-");  // the stored account is cleared
    EXPECT_TRUE(page->visible);
    EXPECT_EQ(page->scripts, std::vector<std::string>{"window.Kelvano.onTryLogin()"});
    Send("state", "banner");
    EXPECT_EQ(passed, 2);
}

// The result tells the two cases apart: true with the page hidden, false with it showing. The
// script list is read after both calls, so its single entry also shows that the hidden page was
// sent nothing.
TEST_F(LauncherTest, TheBackKeyGoesToThePageOnlyWhileItShows) {
    page->visible = false;
    EXPECT_TRUE(KelvanoLauncher::OnBackKeyPressed());
    page->visible = true;
    EXPECT_FALSE(KelvanoLauncher::OnBackKeyPressed());
    EXPECT_EQ(page->scripts, std::vector<std::string>{"window.Kelvano.onBackKeyPressed()"});
}

TEST_F(LauncherTest, ShortcutsTellThePageAndOpenItsMainState) {
    KelvanoLauncher::OnKelvanoShortcut(Kelvano_Shorcut::PAGE_NOTICE, true);
    // The page receives the shortcut as the enumerator's number, so renumbering Kelvano_Shorcut
    // changes what the page is told.
    EXPECT_EQ(page->scripts, std::vector<std::string>{"window.Kelvano.onKelvanoShortcut(1)"});
    EXPECT_EQ(launcher().cur_state, Kelvano_State::MAIN);
    EXPECT_TRUE(page->visible);
}

// A plain TEST, because the fixture would supply the launcher instance that has to be absent here.
TEST(LauncherWithoutInstance, ScreenCallsLogTheirErrorAndChangeNothing) {
    // An earlier test in the same process may have left an instance behind.
    KelvanoLauncher::Shutdown();
    engine::LogCapture log;
    KelvanoLauncher::OnFullScreen();
    KelvanoLauncher::OnHideScreen();
    KelvanoLauncher::OpenCustomerSupportPage();
    // Counted before the getters and StartKelvano run, so the three errors belong to the three
    // screen calls alone, one each.
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_EQ(log.errors().back(), "KelvanoLauncher instance not initialized.");
    EXPECT_EQ(KelvanoLauncher::GetState(), Kelvano_State::NONE);
    EXPECT_EQ(KelvanoLauncher::GetLanguage(), 10);
    EXPECT_FALSE(KelvanoLauncher::StartKelvano(nullptr));
    // Checked last, so that none of the calls above may have created an instance on the way.
    EXPECT_FALSE(KelvanoLauncher::HasInstance());
}

}  // namespace

namespace {

TEST(HeadlessGate, OpensAfterTheLogoPassesAtOnceSaysSoAndStartsTheGame) {
    RegisterGameTypes();
    KelvanoLauncher::Shutdown();
    // Capturing starts before the scene loads, so a gate that passed too early would be seen by
    // the check after ten steps.
    engine::LogCapture log;
    engine::testing::Driver game;
    game.LoadScene("Splash");
    const std::string passes = "[KELVANO] no portal page in this run: the start-up gate passes";
    // Looks for the whole message, not a part of it. The texts are fetched anew on each call and
    // kept in a local, so that begin and end belong to the same list.
    const auto logged = [&] {
        const auto texts = log.texts();
        return std::find(texts.begin(), texts.end(), passes) != texts.end();
    };
    game.Step(10);
    EXPECT_FALSE(logged()) << "the gate waits for the logo";
    // Reaching LoadingScene is the proof that the gate opened; the log line alone would not show
    // that the game went on.
    EXPECT_TRUE(
        game.RunUntil([&] { return game.runtime().activeScene().name() == "LoadingScene"; }, 8));
    EXPECT_TRUE(logged());
    EXPECT_EQ(engine::GameObject::Find("KELVANO WEBVIEW"), nullptr);
    EXPECT_TRUE(log.errors().empty()) << ::testing::PrintToString(log.errors());
    // Leaves no instance behind for the tests that run after this one.
    KelvanoLauncher::Shutdown();
}

}  // namespace

namespace {

// The load-error path runs the callback from a copy: one that replaces itself (as a host's
// retry may) still has what it captured when it goes on.
TEST_F(LauncherTest, ANetworkErrorCallbackMayReplaceItselfWhileItRuns) {
    std::vector<std::string> seen;
    const std::string first(64, 'f');  // on the heap: freed with the callback that owns it
    launcher().callbackNetworkFail = [&seen, first] {
        // This assignment destroys the stored callback together with its captured string. The
        // push_back after it still reads that string, which works only while the running callback
        // is a separate copy.
        KelvanoLauncher::Instance().callbackNetworkFail = [&seen] { seen.push_back("second"); };
        seen.push_back(first);
    };
    page->OnError();
    // The second error must reach the replacement, which gives the order first, then "second".
    page->OnError();
    EXPECT_EQ(seen, (std::vector<std::string>{first, "second"}));
}

}  // namespace
