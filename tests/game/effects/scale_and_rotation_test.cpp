/*
 * Checks effects that scale or rotate an object, by step count or by distance to a target. The
 * scale pulse goes out and back and reports through handlers, so its tests count calls. The
 * rotations have no handlers here and are read from the transform after each group of steps.
 * Fields are set before Register, which makes the components active; later turns need Init and
 * InteractionBegin.
 */
#include <algorithm>

#include "effects/Rotate_TargetObject.h"
#include "effects/SetScaleSmooth_Object.h"
#include "effects/SmoothRotate_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class ScalePulse : public EffectsTest {
protected:
    GameObject& tub = Object("Tub");
    SetScaleSmooth_Object& pulse = *tub.AddComponent<SetScaleSmooth_Object>();
    Counter started, completed;

    void Start() {
        pulse.StartEffect += started.Handler();
        pulse.CompleteEffect += completed.Handler();
        pulse.ActiveScript();
    }
};

TEST_F(ScalePulse, GrowsForItsTimeShrinksBackForAsLongThenCompletes) {
    pulse.time = 0.5f;
    pulse.scale = 2;
    Register();
    Start();
    EXPECT_EQ(started.calls, 1);
    float largest = 0;
    // The condition also records the largest scale while it waits, so the peak is caught without
    // knowing its exact step. Half a second each way is 25 steps out and 25 back, which gives the
    // lower bound of 50.
    const int steps = StepsUntil([&] {
        largest = std::max(largest, tub.transform().localScale().x);
        return completed.calls > 0;
    });
    EXPECT_FLOAT_EQ(largest, 2);
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, 53);
    EXPECT_NEAR(tub.transform().localScale().x, 1, 0.05f);
    EXPECT_FALSE(pulse.GetIsActve());
}

TEST_F(ScalePulse, IsAtTheTargetScaleAfterItsTime) {
    pulse.time = 0.5f;
    pulse.scale = 0.5f;
    Register();
    Start();
    FixedSteps(26);
    EXPECT_NEAR(tub.transform().localScale().x, 0.5f, 0.02f);
    EXPECT_NEAR(tub.transform().localScale().y, 0.5f, 0.02f);
}

TEST_F(ScalePulse, ASecondRunStartsFromTheStartScaleWithFreshHandlers) {
    pulse.time = 0.2f;
    pulse.scale = 3;
    Register();
    Start();
    ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }), 0);
    Counter again;
    pulse.CompleteEffect += again.Handler();
    pulse.ActiveScript();
    // One step into the second run the scale must still be near 1. A run that took the previous
    // target as its start would be near 3.
    FixedSteps(1);
    EXPECT_NEAR(tub.transform().localScale().x, 1, 0.05f);
    ASSERT_GT(StepsUntil([&] { return again.calls > 0; }), 0);
    EXPECT_EQ(completed.calls, 1);
    // The started handler was not attached again, so its count stays at 1 although a second run
    // has begun.
    EXPECT_EQ(started.calls, 1);
}

class TargetRotation : public EffectsTest {
protected:
    GameObject& target = Object("Target", {5, 0, 0});
    GameObject& scoop = Object("Scoop");
    Rotate_TargetObject& turn = *scoop.AddComponent<Rotate_TargetObject>();

    TargetRotation() {
        turn.target = &target;
        turn.startZAngle = 0;
        turn.targetZAngle = 90;
    }
};

TEST_F(TargetRotation, FollowsTheDistanceThenSnapsAndStopsForGood) {
    Register();
    ASSERT_TRUE(turn.interactionActive());
    // The scoop starts 5 units from the target. At 2.5 units half the distance is left, so the
    // angle is half of 90.
    scoop.transform().SetPosition({2.5f, 0, 0});
    FixedSteps(1);
    EXPECT_NEAR(scoop.transform().rotation(), 45, 1e-3f);
    // The Ref turns false once the component is purged, whereas the plain reference turn would
    // dangle, so turn must not be used after the next step.
    const engine::Ref<Rotate_TargetObject> alive = &turn;
    // One unit away the proportional angle would be 72 degrees; the expected 90 shows the snap
    // close to the target.
    scoop.transform().SetPosition({4, 0, 0});
    FixedSteps(1);
    EXPECT_NEAR(scoop.transform().rotation(), 90, 1e-3f);
    EXPECT_FALSE(alive) << "flagged dead, so purged by the registry";
    scoop.transform().SetPosition({0, 0, 0});
    FixedSteps(3);
    EXPECT_NEAR(scoop.transform().rotation(), 90, 1e-3f);
}

class TimedRotation : public EffectsTest {
protected:
    GameObject& paddle = Object("Paddle");
    SmoothRotate_Object& turn = *paddle.AddComponent<SmoothRotate_Object>();

    TimedRotation() {
        turn.startZAngle = 0;
        turn.targetZAngle = 90;
        turn.targetTime = 1;
    }
};

TEST_F(TimedRotation, IsHalfwayAtHalfTimeAndHoldsTheTarget) {
    Register();
    ASSERT_TRUE(turn.interactionActive());
    FixedSteps(25);
    // A step turns the paddle by 90 / 50 = 1.8 degrees, so a tolerance of 0.5 also catches being a
    // single step early or late.
    EXPECT_NEAR(paddle.transform().rotation(), 45, 0.5f);
    FixedSteps(27);
    EXPECT_NEAR(paddle.transform().rotation(), 90, 1e-3f);
    paddle.transform().SetRotation(10);
    FixedSteps(1);
    EXPECT_NEAR(paddle.transform().rotation(), 90, 1e-3f) << "holds while active";
    turn.InteractionEnd();
    paddle.transform().SetRotation(10);
    FixedSteps(1);
    EXPECT_NEAR(paddle.transform().rotation(), 10, 1e-3f);
}

TEST_F(TimedRotation, InitAndBeginStartAnotherTurn) {
    Register();
    FixedSteps(55);
    turn.startZAngle = 90;
    turn.targetZAngle = -30;
    turn.targetTime = 0.4f;
    // Init puts the paddle at the new start angle at once, before any step. Ten steps are then
    // half of 0.4 seconds, so the turn has covered 60 of its 120 degrees downwards: 90 - 60 = 30.
    turn.Init();
    EXPECT_NEAR(paddle.transform().rotation(), 90, 1e-3f);
    turn.InteractionBegin();
    FixedSteps(10);
    EXPECT_NEAR(paddle.transform().rotation(), 30, 1);
}

TEST_F(TimedRotation, StopMotionTurnsInJumps) {
    turn.isStopMotion = true;
    turn.stopMotion_drawTime = 0.1f;
    Register();
    turn.Init();
    int changes = 0;
    float last = paddle.transform().rotation();
    for (int i = 0; i < 25; ++i) {
        FixedSteps(1);
        if (paddle.transform().rotation() != last) ++changes;
        last = paddle.transform().rotation();
    }
    // In 25 steps, or half a second, there is room for at most five jumps of 9 degrees. The final
    // angle may be one jump either side of 36, with a little slack for rounding.
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 5);
    EXPECT_NEAR(last, 36, 9.01f) << "each jump is a tenth of a second's turn";
}

TEST_F(TimedRotation, DoesNothingOnceFlaggedDead) {
    Register();
    FixedSteps(5);
    const float at = paddle.transform().rotation();
    turn.isDead = true;
    FixedSteps(1);
    EXPECT_EQ(paddle.transform().rotation(), at);
}

}  // namespace
