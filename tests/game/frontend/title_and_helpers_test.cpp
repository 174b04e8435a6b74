// The splash's timing, the title's language rule and fade, the viewport fit, and the
// per-language image.
#include <gtest/gtest.h>

#include "ads/AdvertiseManager.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "frontend/ActiveGameObject.h"
#include "frontend/LocalizationImage.h"
#include "frontend/ResolutionFix.h"
#include "frontend/Splash.h"
#include "frontend/TitleAnimation.h"

namespace {

class Front : public ::testing::Test {
protected:
    // Googletest calls this once for each suite, and TitleLanguage inherits it, so registration
    // can run more than once in a process.
    static void SetUpTestSuite() { RegisterGameTypes(); }
    // Call this before the object under test wakes; the tests below keep that object inactive
    // until the language is stored.
    void SetLanguage(int code) { game.runtime().settings().SetInt("Language", code); }
    engine::testing::Driver game;
};

TEST_F(Front, TheSplashPlaysItsFramesHoldsFadesThenLoads) {
    game.LoadScene("Splash");
    // The gate is cleared before any frame runs, so the splash takes its ungated path from the
    // start.
    game.Find<Splash>("Splash").startUpGate = {};  // a splash without the launcher's gate
    auto& logo = game.Find<engine::Image>("Logo");
    game.RunFor(0.05f);
    EXPECT_FALSE(logo.sprite) << "the first frame waits 0.1 s";
    ASSERT_TRUE(game.RunUntil([&] { return logo.sprite != nullptr; }, 0.1f));
    EXPECT_EQ(logo.sprite->path(), "Sprites/Splash/00");
    const float first = engine::Time::time();
    // Frames 00 to 41 are 42 pictures but 41 intervals, so the last shows about 1.37 s after the
    // first.
    ASSERT_TRUE(game.RunUntil([&] { return logo.sprite->path() == "Sprites/Splash/41"; }, 2));
    EXPECT_NEAR(engine::Time::time() - first, 41 / 30.0f, 0.05f) << "42 frames at 30 a second";
    game.RunFor(0.4f);
    EXPECT_FLOAT_EQ(logo.color.a, 1) << "held before the fade";
    // This is about 1 s after the last frame: 0.5 s of hold and then half of the 1 s fade, so
    // alpha is near 0.5 and the 0.8 bound leaves slack.
    game.RunFor(0.6f);
    EXPECT_LT(logo.color.a, 0.8f);
    const float start = engine::Time::time();
    ASSERT_TRUE(
        game.RunUntil([&] { return game.runtime().activeScene().name() == "LoadingScene"; }, 2));
    EXPECT_NEAR(engine::Time::time(), 3.0f, 0.1f) << "0.1 + 1.4 + 0.5 + 1 s; from " << start;
}

// The gate may wait for the portal page: the logo's last frame stays up, never a black
// screen. Headless, the gate passes as soon as it opens.
TEST_F(Front, WithAStartUpGateTheLogoStaysUntilTheGatePasses) {
    game.LoadScene("Splash");
    auto& logo = game.Find<engine::Image>("Logo");
    // Read before the splash plays, as the level that any darkening is measured against.
    const engine::Color background = engine::Camera::main()->backgroundColor;
    ASSERT_TRUE(game.RunUntil(
        [&] { return logo.sprite && logo.sprite->path() == "Sprites/Splash/41"; }, 2));
    bool faded = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The scene is checked first because the logo belongs to the splash scene and must not
            // be read once another has replaced it.
            if (game.runtime().activeScene().name() != "Splash") return true;
            // The flag is sticky, so a dip in any polled frame fails the test even if the logo or
            // background recovers later.
            faded = faded || logo.color.a < 1 ||
                    engine::Camera::main()->backgroundColor.r < background.r;
            return false;
        },
        2));
    EXPECT_FALSE(faded);
    // One second less than the ungated splash takes, because the fade is left out.
    EXPECT_NEAR(engine::Time::time(), 2.0f, 0.1f) << "0.1 + 1.4 + 0.5 s";
}

// A stored language code and the index, 0 to 3, of the one title expected to show.
struct TitleCase {
    int language;
    int shown;
};
class TitleLanguage : public Front, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleLanguage, OneTitleShowsForTheLanguage) {
    SetLanguage(GetParam().language);
    auto* root = engine::GameObject::Create("Titles");
    root->SetActive(false);  // the switcher wakes with its titles set
    auto* active = root->AddComponent<ActiveGameObject>();
    std::vector<TitleAnimation*> titles;
    for (int i = 0; i < 4; ++i) {
        titles.push_back(engine::GameObject::Create("Title", &root->transform())
                             ->AddComponent<TitleAnimation>());
        active->Title.emplace_back(titles.back());
    }
    root->SetActive(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(titles[i]->gameObject().activeSelf(), i == GetParam().shown) << i;
    // Only the title left active may start its fade; the three hidden ones must stay unstarted.
    active->TitleGone();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(titles[i]->animateStarted, i == GetParam().shown);
}

// Codes 6, 40 and 41 share title 2 and codes 9, 10 and 14 share title 1, so the eight cases reach
// all four titles.
INSTANTIATE_TEST_SUITE_P(Languages, TitleLanguage,
                         ::testing::Values(TitleCase{23, 0}, TitleCase{10, 1}, TitleCase{6, 2},
                                           TitleCase{40, 2}, TitleCase{41, 2}, TitleCase{22, 3},
                                           TitleCase{14, 1}, TitleCase{9, 1}));

TEST_F(Front, ATitleFadesOutInAboutTwoSeconds) {
    auto* go = engine::GameObject::Create("Title");
    auto* image =
        engine::GameObject::Create("Art", &go->transform())->AddComponent<engine::Image>();
    auto* title = go->AddComponent<TitleAnimation>();
    // Half a second with no start call shows that the title does not fade by itself.
    game.RunFor(0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    title->SetAnimationStart();
    game.RunFor(1.0f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    // Alpha falls by 0.5 a second, so 2.1 s without a stop would reach -0.05; the bound of -0.02
    // allows only a small overshoot in the last frame.
    game.RunFor(1.1f);
    EXPECT_LE(image->color.a, 0.0f);
    EXPECT_GT(image->color.a, -0.02f) << "it stops once gone";
}

// A screen size in pixels, then the expected bottom edge and height of the viewport as fractions
// of that screen.
struct FitCase {
    float w, h, y, height;
};
class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheWidthAndBarsAboveAndBelow) {
    const engine::Rect r = ResolutionFix::FitViewport(9, 16, GetParam().w, GetParam().h);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.width, 1);
    EXPECT_NEAR(r.y, GetParam().y, 1e-5);
    EXPECT_NEAR(r.height, GetParam().height, 1e-5);
}

// For 9:16 at 1080 wide the picture is 1920 high: 1920 / 2400 = 0.8, and the remaining 0.2 splits
// into two bars of 0.1. At 1920 x 1080 the height needed exceeds the screen, so it is capped at 1.
INSTANTIATE_TEST_SUITE_P(SafeAreas, Fit,
                         ::testing::Values(FitCase{1080, 2400, 0.1f, 0.8f},
                                           FitCase{1080, 1920, 0, 1}, FitCase{1920, 1080, 0, 1}));

TEST_F(Front, TheViewportFollowsTheWindowWithinASecond) {
    auto* camera = engine::GameObject::Create("Camera");
    auto* cam = camera->AddComponent<engine::Camera>();
    auto* fix = camera->AddComponent<ResolutionFix>();
    fix->targetWidthAspect = 16;
    fix->targetHeightAspect = 9;
    game.Step(2);
    EXPECT_FLOAT_EQ(cam->rect.height, 1) << "1280 x 720 is 16 : 9";
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1280, 960);
    // The size change is also queued by hand, with the new width and height in data1 and data2, so
    // the test does not rely on the video driver to report it.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 1280;
    e.window.data2 = 960;
    SDL_PushEvent(&e);
    game.RunFor(1.1f);
    // 1280 wide at 16:9 needs 720 rows: 720 / 960 = 0.75, with a bar of 0.125 on each side.
    EXPECT_NEAR(cam->rect.height, 0.75f, 1e-4);
    EXPECT_NEAR(cam->rect.y, 0.125f, 1e-4);
}

TEST_F(Front, TheLocalisedImageShowsTheLanguagesPicture) {
    SetLanguage(22);  // Japanese, index 9
    auto* go = engine::GameObject::Create("Sign");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* localised = go->AddComponent<LocalizationImage>();
    localised->target = image;
    // Each picture's number equals its list index, padded to two digits, so the path checked at
    // the end tells which index was chosen.
    for (int i = 0; i < 13; ++i)
        localised->LocalizationSpriteFrames.push_back(engine::Sprite::Load(
            "Sprites/Splash/" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
    go->SetActive(true);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->path(), "Sprites/Splash/09");
}

}  // namespace
