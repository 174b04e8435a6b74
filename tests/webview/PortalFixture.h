#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/WebView.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoWebview.h"
#include "support/TempDir.h"

// The game's Splash with the bundled portal page in a real web view, on a display (Xvfb in
// the tests).
class PortalGateTest : public ::testing::Test {
public:
    PortalGateTest() {
        RegisterGameTypes();
        KelvanoLauncher::Shutdown();
    }
    ~PortalGateTest() override { KelvanoLauncher::Shutdown(); }

    // The game's Splash and portal page, a stand-in "LoadingScene", and the page's settings;
    // the portal at `portalAddress` when one is given, else the bundled page.
    void Start(const std::string& pageSettings, const std::string& portalAddress = "") {
        namespace fs = std::filesystem;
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
        if (!portalAddress.empty())
            driver->runtime().settings().SetString(KelvanoLauncher::kPortalAddressKey,
                                                   portalAddress);
        driver->LoadScene("Splash");
        // The logo plays first; the gate opens after it.
        ASSERT_TRUE(driver->RunUntil([] { return KelvanoLauncher::HasInstance(); }, 20));
    }

    // Posts a message as the portal's page does.
    static void PagePosts(const std::string& messageJs) {
        KelvanoLauncher::EvaluteJS("window.webkit.messageHandlers.kelvano.postMessage(" +
                                   messageJs + ")");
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
        const std::filesystem::path shot = assets / "shot.png";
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
