/*
 * Starts coroutines and delayed calls on a test behaviour and checks the frame in which each
 * resumes. The behaviour logs its progress, mostly with the frame number, while the driver steps a
 * virtual clock of 1/60 s per frame, so 0.5 s is exactly 30 steps. Other tests cover how routines
 * end, whether by being stopped, by failing or with their behaviour, and how waits behave when
 * frames are very long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

struct Waiter : Behaviour {
    std::vector<std::string> log;
    int Frame() const { return Time::frameCount(); }

    Routine Seconds() {
        log.push_back("start@" + std::to_string(Frame()));
        co_await WaitForSeconds(0.5f);
        log.push_back("after 0.5s@" + std::to_string(Frame()));
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("end of frame " + std::to_string(Frame()));
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        log.push_back("fixed " + std::to_string(Frame()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner");
    }
    Routine Outer() {
        co_await Inner();
        log.push_back("outer");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    void Ping() { log.push_back("ping@" + std::to_string(Frame())); }
    // Invoke, CancelInvoke and CallMethod look operations up by name, so Ping must be registered
    // here.
    void Methods(MethodTable& m) override { m("Ping", &Waiter::Ping); }
};

struct Routines : ::testing::Test {
    engine::testing::Driver game;
    // Created in the running game, so it must be declared after game.
    Waiter& waiter = *GameObject::Create("W")->AddComponent<Waiter>();
};

TEST_F(Routines, WaitForSecondsResumesOnTheVirtualClock) {
    waiter.StartCoroutine(waiter.Seconds());
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"start@0"}))
        << "runs at once up to its first wait";
    // 29 frames make about 0.483 s, just short of the wait, so nothing new may be logged yet.
    game.Step(29);
    EXPECT_EQ(waiter.log.size(), 1u);
    game.Step(1);  // 30 frames of 1/60 s
    EXPECT_EQ(waiter.log.back(), "after 0.5s@30");
}

TEST_F(Routines, EndOfFrameAndFixedStepWaits) {
    // Moves on to frame 1 so that the next step holds a fixed step. The end-of-frame routine is
    // started first but logs last, since the point in the frame decides and not the order of
    // starting.
    game.Step(1);
    waiter.StartCoroutine(waiter.EndOfFrame());
    waiter.StartCoroutine(waiter.Fixed());
    game.Step(1);  // frame 2: 2/60 s passes the first 0.02 s fixed step
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"fixed 2", "end of frame 2"}));
}

// Outer goes on in the same frame in which Inner finishes, so one step is enough for both entries.
TEST_F(Routines, AwaitingARoutineRunsItInside) {
    waiter.StartCoroutine(waiter.Outer());
    game.Step(1);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"inner", "outer"}));
}

// Ends one routine by its handle and the other by deactivating the object. The 40 steps go past
// frame 30, where Seconds would have resumed, so only the entry from its start may remain. A
// reactivated object accepts new routines.
TEST_F(Routines, StopAndDeactivationEndRoutines) {
    auto handle = waiter.StartCoroutine(waiter.Seconds());
    waiter.StopCoroutine(handle);
    waiter.StartCoroutine(waiter.Outer());
    waiter.gameObject().SetActive(false);
    game.Step(40);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"start@0"}));
    waiter.gameObject().SetActive(true);
    EXPECT_FALSE(waiter.StartCoroutine(waiter.Inner()) == RoutineHandle{});
}

// Both routines resume in frame 1. The exception must end only its own routine and must not leave
// Step.
TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    waiter.StartCoroutine(waiter.Failing());
    waiter.StartCoroutine(waiter.Inner());
    game.Step(2);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"inner"}));
}

TEST_F(Routines, RoutineDiesWithItsBehaviour) {
    waiter.StartCoroutine(waiter.Seconds());
    // Once the frame ends, waiter refers to a destroyed object, so nothing after the steps may use
    // it.
    Destroy(&waiter);
    game.Step(40);  // nothing resumes into the destroyed behaviour (ASan would catch it)
}

// Two calls wait under one name, due at frames 15 and 30. Cancelling at frame 15 drops the second,
// and the 30 further steps run to frame 45 to show that it never fires.
TEST_F(Routines, InvokeCallsTheNamedOperationWhenDue) {
    waiter.Invoke("Ping", 0.25f);
    waiter.Invoke("Ping", 0.5f);
    EXPECT_TRUE(waiter.IsInvoking("Ping"));
    game.Step(15);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"ping@15"}));
    waiter.CancelInvoke("Ping");
    game.Step(30);
    EXPECT_EQ(waiter.log.size(), 1u);
    EXPECT_FALSE(waiter.IsInvoking("Ping"));
}

// A slow machine: every frame lasts longer than the fixed steps one frame may run.
struct FixedStepWaiter : Behaviour {
    // A value of -1 means not yet. Wait sets startedAt before its first suspension, so several
    // fixed steps in one frame still start only one routine.
    int startedAt = -1, resumedAt = -1;
    void FixedUpdate() override {
        if (startedAt < 0) StartCoroutine(Wait());
    }
    Routine Wait() {
        startedAt = Time::frameCount();
        co_await WaitForSeconds(1.0f);
        resumedAt = Time::frameCount();
    }
};

TEST(SlowFrames, TheFixedClockKeepsUpAndAWaitBegunInAFixedStepLastsItsLength) {
    constexpr float kFrame = 0.25f;
    RuntimeOptions options = engine::testing::Driver::Headless();
    options.virtualFrameSeconds = kFrame;
    engine::testing::Driver game(options);
    game.Step(40);  // ten seconds of stalls before the wait begins
    // After 40 frames of 0.25 s, fixed time must be within one fixed step of game time. A clock
    // that ran a limited number of steps per frame and never caught up would lag further with each
    // frame.
    EXPECT_NEAR(Time::fixedTime(), Time::time(), Time::kFixedDeltaTime);
    auto& waiter = *GameObject::Create("W")->AddComponent<FixedStepWaiter>();
    ASSERT_TRUE(game.RunUntil([&] { return waiter.resumedAt >= 0; }, 30));
    // The game clock moved the whole wait between, less at most the one frame whose
    // fixed steps stand for the moments before that frame's time.
    const double waited = (waiter.resumedAt - waiter.startedAt) * Time::deltaTime();
    // Sets only a lower bound, so the wait may run long but not short; the RunUntil above shows
    // that it ends. The 1e-6 absorbs rounding.
    EXPECT_GE(waited, 1.0 - Time::kMaxDeltaTime - 1e-6);
}

TEST_F(Routines, UnknownOperationIsReportedNotCalled) {
    EXPECT_FALSE(waiter.CallMethod("Nope"));
    EXPECT_TRUE(waiter.CallMethod("Ping"));
}

}  // namespace
