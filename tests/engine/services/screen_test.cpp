/*
 * Checks the window size with its safe area, and the link between the sleep timeout and SDL's
 * screen saver. The first needs no video; the second starts SDL's dummy driver in its fixture and
 * compares the stored timeout with what SDL reports after each change.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/services/Screen.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::SleepTimeout;

TEST(Screen, SafeAreaIsTheWholeWindowAndFollowsResizes) {
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1920, 1080}));

    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 800, 600}));
}

// Real SDL video (the dummy driver), so the screen-saver switch is observable.
class SleepTimeoutWithVideo : public testing::Test {
protected:
    void SetUp() override {
        // The hint must precede initialisation, which is when SDL picks its driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        // Released while video is still up, so the setting does not carry over into later tests.
        Screen::setSleepTimeout(SleepTimeout::SystemSetting);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(SleepTimeoutWithVideo, NeverSleepHoldsOffTheScreenSaverAndOtherValuesRelease) {
    struct Step {
        int timeout;
        bool screenSaverAllowed;
    };
    // NeverSleep comes twice so that both 30 and SystemSetting are tried from the blocked state.
    // The stored value is returned as given, even when its effect is just to release.
    for (const Step step : {Step{SleepTimeout::NeverSleep, false}, Step{30, true},
                            Step{SleepTimeout::NeverSleep, false},
                            Step{SleepTimeout::SystemSetting, true}, Step{0, true}}) {
        Screen::setSleepTimeout(step.timeout);
        EXPECT_EQ(Screen::sleepTimeout(), step.timeout);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, step.screenSaverAllowed)
            << "after setting " << step.timeout;
    }
}

}  // namespace
