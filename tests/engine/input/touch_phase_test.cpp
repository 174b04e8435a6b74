#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

struct Phases : ::testing::Test {
    engine::testing::Driver game;

    // The phase of touch 0 in each of the next `frames` frames, or -1 for no touch.
    std::vector<int> Record(int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            game.Step();
            out.push_back(Input::touchCount() ? static_cast<int>(Input::GetTouch(0).phase) : -1);
        }
        return out;
    }
};

constexpr int kNone = -1, kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3, kCanceled = 4;

TEST_F(Phases, DownHoldMoveUp) {
    game.FingerDown({100, 100});
    auto phases = Record(2);
    game.FingerMove({110, 100});
    auto moved = Record(1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(110, 100));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
    game.FingerUp({110, 100});
    auto up = Record(2);
    phases.insert(phases.end(), moved.begin(), moved.end());
    phases.insert(phases.end(), up.begin(), up.end());
    EXPECT_EQ(phases, (std::vector<int>{kBegan, kStationary, kMoved, kEnded, kNone}));
}

TEST_F(Phases, DownAndUpInOneFrameStillTaps) {
    game.FingerDown({50, 60});
    game.FingerUp({50, 60});
    EXPECT_EQ(Record(3), (std::vector<int>{kBegan, kEnded, kNone}));
}

TEST_F(Phases, ScreenPositionsHaveTheirOriginBottomLeft) {
    game.FingerDown({10, 20});
    game.Step();
    EXPECT_NEAR(Input::GetTouch(0).position.x, 10, 0.01);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 20, 0.01);
}

TEST_F(Phases, TouchZeroIsTheFirstFingerStillDown) {
    game.FingerDown({10, 10}, 0);
    game.Step();
    game.FingerDown({300, 300}, 1);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    game.FingerUp({10, 10}, 0);
    game.Step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(Phases, MouseIsATouchToo) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 700;  // window pixels, origin top-left
    SDL_PushEvent(&e);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(40, 20));
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    EXPECT_EQ(Record(2), (std::vector<int>{kEnded, kNone}));
}

TEST_F(Phases, BackKeyIsDownForOneFrame) {
    game.PressBack();
    EXPECT_TRUE(Input::GetBackKeyDown());
    game.Step();
    EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(Phases, LosingFocusCancelsAMousePress) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    game.Step();
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_EQ(Record(2), (std::vector<int>{kCanceled, kNone}));
}

TEST_F(Phases, LosingFocusCancelsEveryTouchWhereItWas) {
    game.FingerDown({100, 100}, 0);
    game.Step();
    game.FingerMove({140, 120}, 0);
    game.FingerDown({300, 300}, 1);  // it begins in the frame the focus goes
    game.CancelTouches();
    game.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(140, 120)) << "not the corner";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(300, 300));
    game.FingerUp({300, 300}, 1);  // the system's late lift finds nothing to end
    EXPECT_EQ(Record(2), (std::vector<int>{kNone, kNone}));
    EXPECT_EQ(Input::lastTouchPosition(), Vec2(300, 300));
}

}  // namespace
