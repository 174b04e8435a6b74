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

namespace fs = std::filesystem;

namespace {

class PortalGateTest : public ::testing::Test {
protected:
    PortalGateTest() {
        RegisterGameTypes();
        KelvanoLauncher::Shutdown();
    }
    ~PortalGateTest() override { KelvanoLauncher::Shutdown(); }

    // The game's Splash and portal page, a stand-in "LoadingScene", and the page's settings.
    void Start(const std::string& pageSettings) {
        const fs::path game = ICECREAM_TEST_GAME_ASSETS;
        fs::create_directories(assets / "scenes");
        fs::copy_file(game / "scenes/Splash.scene.json", assets / "scenes/Splash.scene.json");
        fs::copy_file(engine::testing::FixturesFolder() / "launcher/scenes/LoadingScene.scene.json",
                      assets / "scenes/LoadingScene.scene.json");
        fs::copy(game / "portal", assets / "portal", fs::copy_options::recursive);
        std::ofstream(assets / "portal/sdk3/settings.js")
            << "window.PORTAL_SETTINGS = " << pageSettings << ";\n";
        auto options = engine::testing::Driver::Headless();
        options.headless = false;
        options.assets = assets.path();
        driver = std::make_unique<engine::testing::Driver>(options);
        ASSERT_TRUE(engine::WebView::Available()) << "needs a display";
        driver->LoadScene("Splash");
        // The logo plays first; the gate opens after it.
        ASSERT_TRUE(driver->RunUntil([] { return KelvanoLauncher::HasInstance(); }, 20));
    }

    bool InLoadingScene() { return driver->runtime().activeScene().name() == "LoadingScene"; }
    bool PageVisible() {
        auto& lc = KelvanoLauncher::Instance();
        return lc._webView && lc._webView->GetVisibility();
    }
    // Real key presses on the display, into the page's window.
    void Type(const std::string& xdotoolArguments) {
        const std::string command =
            "xdotool search --name '^Kelvano$' windowfocus --sync " + xdotoolArguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Where the page's window is on the display: x, y, width, height.
    static std::array<int, 4> PageWindow() {
        std::array<int, 4> geometry{-1, -1, -1, -1};
        FILE* out = popen("xdotool search --name '^Kelvano$' getwindowgeometry --shell", "r");
        if (!out) return geometry;
        char line[128];
        while (std::fgets(line, sizeof line, out)) {
            int value = 0;
            if (std::sscanf(line, "X=%d", &value) == 1) geometry[0] = value;
            if (std::sscanf(line, "Y=%d", &value) == 1) geometry[1] = value;
            if (std::sscanf(line, "WIDTH=%d", &value) == 1) geometry[2] = value;
            if (std::sscanf(line, "HEIGHT=%d", &value) == 1) geometry[3] = value;
        }
        pclose(out);
        return geometry;
    }
    std::array<int, 4> GameWindow() {
        std::array<int, 4> g{};
        SDL_Window* window = driver->runtime().render().window();
        SDL_GetWindowPosition(window, &g[0], &g[1]);
        SDL_GetWindowSize(window, &g[2], &g[3]);
        return g;
    }

    // The game window's mean brightness, 0 (black) to 255.
    double GameScreenBrightness() {
        const fs::path shot = assets / "shot.png";
        driver->Screenshot(shot);
        const engine::DecodedImage image = engine::DecodeImage(shot);
        const std::size_t pixels = std::size_t(image.size.width) * image.size.height;
        double sum = 0;
        for (std::size_t i = 0; i < pixels; ++i)
            for (int c = 0; c < 3; ++c) sum += image.pixels.get()[i * 4 + c];
        return pixels ? sum / (3.0 * pixels) : 0;
    }

    TempDir assets;
    std::unique_ptr<engine::testing::Driver> driver;
};

constexpr const char* kPass = "{requireAccount: false, splashSeconds: 0.5, bannerSeconds: 0.3}";
constexpr const char* kLogin = "{requireAccount: true, splashSeconds: 0.5, bannerSeconds: 0.3}";

TEST_F(PortalGateTest, APassGoesFromThePortalSplashIntoTheGame) {
    engine::LogCapture log;
    Start(kPass);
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
    KelvanoLauncher::EvaluteJS(
        "window.webkit.messageHandlers.kelvano.postMessage(JSON.stringify("
        "{key: 'nic', value: document.querySelector('h1').textContent}))");
    EXPECT_TRUE(driver->RunUntil(
        [&] { return KelvanoLauncher::GetAccountNickName() == "Ice-Cream Shop"; }, 5));
    KelvanoLauncher::EvaluteJS("window.webkit.messageHandlers.kelvano.postMessage('{broken')");
    KelvanoLauncher::EvaluteJS("window.webkit.messageHandlers.kelvano.postMessage(42)");
    engine::LogCapture log;
    driver->RunFor(0.5f);
    const auto texts = log.texts();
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
    game = GameWindow();
    EXPECT_EQ(PageWindow(), game);

    ASSERT_EQ(game[2], 1280);
    KelvanoLauncher::OnScreenModeChange(Kelvano_ScreenMode::CHAT_RIGHT);
    driver->RunFor(0.3f);
    EXPECT_EQ(PageWindow(), (std::array<int, 4>{game[0] + 813, game[1], game[2] - 813, game[3]}));
}

TEST_F(PortalGateTest, ALoginTypedIntoThePageLetsTheGameStart) {
    Start(kLogin);
    ASSERT_TRUE(driver->RunUntil(
        [&] { return KelvanoLauncher::GetState() == Kelvano_State::NEED_LOGIN && PageVisible(); },
        8));
    driver->RunFor(0.3f);  // the form takes the focus
    EXPECT_FALSE(InLoadingScene());
    Type("type --delay 30 Mia");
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
    EXPECT_NE(text.find("Mia"), std::string::npos);
    const auto stored = engine::CredentialStore().Find("account_token");
    EXPECT_EQ(stored.status, engine::CredentialStore::Status::Ok);
    EXPECT_EQ(stored.value, token);
}

TEST_F(PortalGateTest, APageThatNeverAnswersIsPassedAfterTenSecondsWithAToast) {
    Start("{requireAccount: false, splashSeconds: 3600, bannerSeconds: 1}");
    ASSERT_TRUE(driver->RunUntil([&] { return PageVisible(); }, 5));
    ASSERT_FALSE(driver->RunUntil([&] { return InLoadingScene(); }, 4.5f));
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
    KelvanoLauncher::Shutdown();
    engine::LogCapture log;
    driver->LoadScene("Splash");  // the gate again, at an address that does not load
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            const auto t = log.texts();
            return std::any_of(t.begin(), t.end(), [](const std::string& s) {
                return s.rfind("web view: the page did not load", 0) == 0;
            });
        },
        5));
    EXPECT_FALSE(PageVisible());  // the starter's network-error handler hid it
    // Nothing to wait for: the game goes on at once, without the timeout's toast.
    EXPECT_TRUE(driver->RunUntil([&] { return InLoadingScene(); }, 0.2f));
    EXPECT_EQ(engine::GameObject::Find(KelvanoToast::kObjectName), nullptr);
}

}  // namespace
