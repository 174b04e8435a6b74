// The start-up gate end to end in a real web view: the game's Splash with the bundled portal
// page, on a display (Xvfb in the tests). The page's own settings choose the flow; a login is
// typed into the page with real key presses.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LogCapture.h"
#include "engine/services/WebView.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoToast.h"
#include "launcher/KelvanoWebview.h"
#include "support/TempDir.h"
#include "webview/PortalFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the game's Splash with the bundled portal page and follows the launcher's state from the
// page's first message until LoadingScene is active. Start writes the page settings that choose
// the flow and returns once the launcher exists, so each test begins at the gate and drives time
// itself through RunUntil and RunFor. Results are read from the launcher's state, the captured
// log, the real window positions, the settings file and the keyring.
constexpr const char* kPass = "{requireAccount: false, splashSeconds: 0.5, bannerSeconds: 0.3}";
// Differs from kPass only in requireAccount: the page then stops at NEED_LOGIN until someone logs
// in.
constexpr const char* kLogin = "{requireAccount: true, splashSeconds: 0.5, bannerSeconds: 0.3}";

TEST_F(PortalGateTest, APassGoesFromThePortalSplashIntoTheGame) {
    // Created before Start, because the launcher may already log its first states while Start is
    // still running.
    engine::LogCapture log;
    Start(kPass);
    // The page must be seen first; otherwise the later check that it is hidden would also pass for
    // a page that never appeared.
    ASSERT_TRUE(driver->RunUntil([&] { return PageVisible(); }, 5));
    ASSERT_TRUE(driver->RunUntil([&] { return InLoadingScene(); }, 10));
    EXPECT_FALSE(PageVisible());
    const auto texts = log.texts();
    for (const char* line :
         {"[KELVANO] SetKelvanoState : INIT", "[KELVANO] SetKelvanoState : PASS_LOGIN",
          "[KELVANO] OnAccountCheckAndPlay : BANNER"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    // The page's last "hide" still arrives after the game has moved on.
    EXPECT_TRUE(
        driver->RunUntil([&] { return KelvanoLauncher::GetState() == Kelvano_State::HIDE; }, 5));
}

TEST_F(PortalGateTest, MessagesGoBothWays) {
    Start("{requireAccount: false, splashSeconds: 3600, bannerSeconds: 1}");
    ASSERT_TRUE(
        driver->RunUntil([&] { return KelvanoLauncher::GetState() == Kelvano_State::INIT; }, 5));
    KelvanoLauncher::SetLanguage(10);
    // Tests both directions in one trip: the script goes to the page, and the page's heading comes
    // back as the nickname.
    KelvanoLauncher::EvaluteJS(
        "window.webkit.messageHandlers.kelvano.postMessage(JSON.stringify("
        "{key: 'nic', value: document.querySelector('h1').textContent}))");
    EXPECT_TRUE(driver->RunUntil(
        [&] { return KelvanoLauncher::GetAccountNickName() == "Ice-Cream Shop"; }, 5));
    // One message is a string that is not JSON, the other is not a string at all. Each must be
    // ignored with its own log line, which gives the count of 2.
    KelvanoLauncher::EvaluteJS("window.webkit.messageHandlers.kelvano.postMessage('{broken')");
    KelvanoLauncher::EvaluteJS("window.webkit.messageHandlers.kelvano.postMessage(42)");
    // Messages arrive while the driver runs, so a capture started here still sees both.
    engine::LogCapture log;
    driver->RunFor(0.5f);
    const auto texts = log.texts();
    // rfind with position 0 matches only at the start of the line, so this is a prefix test and
    // the reason after it may vary.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [](const std::string& t) { return t.rfind("[KELVANO] ignored", 0) == 0; }),
        2);
}

TEST_F(PortalGateTest, ThePageStaysExactlyOverTheGameWindowLessItsMargins) {
    Start("{requireAccount: false, splashSeconds: 3600, bannerSeconds: 1}");
    ASSERT_TRUE(
        driver->RunUntil([&] { return KelvanoLauncher::GetState() == Kelvano_State::INIT; }, 5));
    driver->RunFor(0.2f);
    auto game = GameWindow();
    EXPECT_EQ(PageWindow(), game);

    SDL_SetWindowPosition(driver->runtime().render().window(), game[0] + 50, game[1] + 30);
    driver->RunFor(0.3f);
    // Read back from SDL instead of computed, because the window manager may place the window
    // somewhere other than asked.
    game = GameWindow();
    EXPECT_EQ(PageWindow(), game);

    // The margin checked below belongs to this width, so another window size must stop the test
    // here.
    ASSERT_EQ(game[2], 1280);
    KelvanoLauncher::OnScreenModeChange(Kelvano_ScreenMode::CHAT_RIGHT);
    driver->RunFor(0.3f);
    // Only the left edge moves: at a width of 1280 the page starts 813 pixels further right and
    // keeps 467 of width, with top and height unchanged.
    EXPECT_EQ(PageWindow(), (std::array<int, 4>{game[0] + 813, game[1], game[2] - 813, game[3]}));
}

TEST_F(PortalGateTest, ALoginTypedIntoThePageLetsTheGameStart) {
    Start(kLogin);
    ASSERT_TRUE(driver->RunUntil(
        [&] { return KelvanoLauncher::GetState() == Kelvano_State::NEED_LOGIN && PageVisible(); },
        8));
    driver->RunFor(0.3f);  // the form takes the focus
    // The gate must hold the game while the login is open; otherwise reaching LoadingScene later
    // would prove nothing.
    EXPECT_FALSE(InLoadingScene());
    Type("type --delay 30 Mia");
    // xdotool's type takes the rest of its command line as text, so Tab goes before it and Return
    // needs a call of its own.
    Type("key Tab type --delay 30 1234");
    Type("key Return");
    ASSERT_TRUE(driver->RunUntil([&] { return InLoadingScene(); }, 8));
    EXPECT_EQ(KelvanoLauncher::GetAccountNickName(), "Mia");
    const std::string token = KelvanoLauncher::GetAccountToken();
    EXPECT_EQ(token.size(), 32u);
    // Only in the keyring, never in the settings file.
    driver->runtime().settings().Flush();
    std::ifstream file(driver->runtime().settings().File());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find(token), std::string::npos);
    // The nickname does belong in the file. Finding it shows that the file was really written and
    // read, which gives the missing token its meaning.
    EXPECT_NE(text.find("Mia"), std::string::npos);
    const auto stored = engine::CredentialStore().Find("account_token");
    EXPECT_EQ(stored.status, engine::CredentialStore::Status::Ok);
    EXPECT_EQ(stored.value, token);
}

TEST_F(PortalGateTest, APageThatNeverAnswersIsPassedAfterTenSecondsWithAToast) {
    Start("{requireAccount: false, splashSeconds: 3600, bannerSeconds: 1}");
    ASSERT_TRUE(driver->RunUntil([&] { return PageVisible(); }, 5));
    // The wait is split to look at the screen midway: 4.5 and 5 seconds make 9.5 without the game
    // starting, and the last 1.5 take it to 11, so the ten-second limit has to fall in between.
    ASSERT_FALSE(driver->RunUntil([&] { return InLoadingScene(); }, 4.5f));
    // A black screen would give 0 out of 255.
    EXPECT_GT(GameScreenBrightness(), 100) << "the logo stays up while the gate waits";
    ASSERT_FALSE(driver->RunUntil([&] { return InLoadingScene(); }, 5));
    ASSERT_TRUE(driver->RunUntil([&] { return InLoadingScene(); }, 1.5f));
    EXPECT_NE(engine::GameObject::Find(KelvanoToast::kObjectName), nullptr);
    EXPECT_FALSE(PageVisible());
}

TEST_F(PortalGateTest, APageThatFailsToLoadRunsTheNetworkErrorPath) {
    Start(kPass);
    driver->runtime().settings().SetString(KelvanoLauncher::kPortalAddressKey,
                                           "icecream-portal://bundle/none");
    // Start has already created a launcher with the working page. It has to go, so that loading
    // Splash again creates one that reads the new address.
    KelvanoLauncher::Shutdown();
    engine::LogCapture log;
    driver->LoadScene("Splash");  // the gate again, at an address that does not load
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            const auto t = log.texts();
            return std::any_of(t.begin(), t.end(), [](const std::string& s) {
                // Compares only the beginning of the line, so whatever follows it does not matter.
                return s.rfind("web view: the page did not load", 0) == 0;
            });
        },
        5));
    EXPECT_FALSE(PageVisible());  // the starter's network-error handler hid it
    // Nothing to wait for: the game goes on at once, without the timeout's toast.
    EXPECT_TRUE(driver->RunUntil([&] { return InLoadingScene(); }, 0.2f));
    EXPECT_EQ(engine::GameObject::Find(KelvanoToast::kObjectName), nullptr);
}

// A window dragged to a sliver keeps a size the game (and a capture of it) can use.
TEST_F(PortalGateTest, TheGameWindowIsNeverSmallerThanItsMinimum) {
    Start(kPass);
    SDL_Window* window = driver->runtime().render().window();
    // Only the height is too small. The width is checked as well, so correcting one side must not
    // push the other below its minimum.
    SDL_SetWindowSize(window, 3000, 5);
    driver->Step(2);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_GE(w, engine::RenderSystem::kMinWindowWidth);
    EXPECT_GE(h, engine::RenderSystem::kMinWindowHeight);
}

}  // namespace
