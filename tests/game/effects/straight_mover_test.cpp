/*
 * Walks an object in a straight line at a constant speed towards a named object or a point, and
 * checks when and where it arrives. ActiveScript settles the target and runs the start handlers,
 * fixed steps move the object, and arrival puts it exactly on the target, runs the completion
 * handlers and resets the mover. The reset clears the target point and the handlers, so a second
 * run needs both set again.
 */
#include <cmath>
#include <vector>

#include "effects/SetPosition_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class StraightMover : public EffectsTest {
protected:
    GameObject& walker = Object("Walker");
    SetPosition_Object& mover = *walker.AddComponent<SetPosition_Object>();
    Counter started, completed;

    void Start() {
        mover.StartEffect += started.Handler();
        mover.CompleteEffect += completed.Handler();
        mover.ActiveScript();
    }
};

TEST_F(StraightMover, ArrivesWithinReachAndLandsExactlyOnTheTarget) {
    Object("Door", {3, 0, 0});
    mover.speed = 5;
    mover.target_GameObjectName = "Door";
    Register();
    Start();
    EXPECT_EQ(started.calls, 1);
    // 0.1 units a step: within 0.27 of the door after 28 steps, completed at the next.
    EXPECT_EQ(StepsUntil([&] { return completed.calls > 0; }), 29);
    EXPECT_EQ(walker.transform().position(), (Vec3{3, 0, 0}));
    EXPECT_FALSE(mover.GetIsActve());
    EXPECT_EQ(mover.targetPos_Internal, Vec2{}) << "the reset forgets the target point";
    FixedSteps(5);
    EXPECT_EQ(completed.calls, 1);
}

TEST_F(StraightMover, StartedWithinReachCompletesAtTheFirstStep) {
    walker.transform().SetPosition({1.1f, 2.2f, 0.5f});
    // The offset is (0.2, -0.1), about 0.22 units long and so inside the reach of 0.27. The target
    // is a 2D point, which is why z goes from 0.5 to 0 on landing.
    mover.targetPos_Internal = {1.3f, 2.1f};
    mover.speed = 5;
    Register();
    Start();
    FixedSteps(1);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_EQ(walker.transform().position(), (Vec3{1.3f, 2.1f, 0}));
}

// A hop covers speed times interval, 5 * 0.2 = 1 unit. The 45 steps are 0.9 seconds, enough for
// four hops of 10 or 11 steps but not for a fifth.
TEST_F(StraightMover, HopsOneUnitEveryFifthOfASecondBobbingUpAndDown) {
    mover.targetPos_Internal = {20, 0};
    mover.speed = 5;
    mover.isWalk = true;
    mover.stepFreqTime = 0.2f;
    mover.stepWeight = 0.5f;
    Register();
    Start();
    struct Hop {
        int step;
        Vec3 delta;
    };
    std::vector<Hop> hops;
    Vec3 last = walker.transform().position();
    for (int i = 1; i <= 45; ++i) {
        FixedSteps(1);
        const Vec3 now = walker.transform().position();
        if (!(now == last)) hops.push_back({i, now - last});
        last = now;
    }
    ASSERT_EQ(hops.size(), 4u);
    for (std::size_t i = 0; i < hops.size(); ++i) {
        // Each hop is a 1-unit step towards the target plus the bob, up on even hops.
        const float bob = i % 2 == 0 ? 0.5f : -0.5f;
        // Taking the bob out leaves the pure step, which must be one unit long. Its x part is
        // slightly below 1 after an upward hop, because the object then heads a little downwards
        // to the target.
        EXPECT_NEAR(Vec2(hops[i].delta.x, hops[i].delta.y - bob).Length(), 1, 1e-4f) << i;
        EXPECT_GT(hops[i].delta.x, 0.99f) << i;
        if (i > 0) {
            const int gap = hops[i].step - hops[i - 1].step;
            EXPECT_TRUE(gap == 10 || gap == 11) << "hop " << i << " after " << gap << " steps";
        }
    }
}

TEST_F(StraightMover, WithoutAnyTargetFlagsItselfDeadAndNeverCompletes) {
    mover.speed = 5;
    mover.target_GameObjectName = "Nowhere";
    Register();
    Start();
    EXPECT_TRUE(mover.IsDestroy());
    EXPECT_EQ(started.calls, 1) << "the start callbacks still run";
    FixedSteps(1);  // before the purge at this frame's update
    EXPECT_EQ(walker.transform().position(), Vec3{});
    EXPECT_EQ(completed.calls, 0);
}

TEST_F(StraightMover, StartingAgainWhileActiveAddsNoSecondRun) {
    mover.targetPos_Internal = {1, 0};
    mover.speed = 5;
    Register();
    Start();
    FixedSteps(3);
    const Vec3 at = walker.transform().position();
    // The second call must neither move the walker nor run the start handlers, which are still
    // attached at this point.
    mover.ActiveScript();
    EXPECT_EQ(walker.transform().position(), at);
    EXPECT_EQ(started.calls, 1);
    FixedSteps(20);
    EXPECT_EQ(completed.calls, 1);
}

TEST_F(StraightMover, AFinishedRunDropsItsHandlers) {
    mover.targetPos_Internal = {0.5f, 0};
    mover.speed = 5;
    Register();
    Start();
    // The target is 0.5 units away: after three steps 0.2 remain, which is within reach, so ten
    // steps are plenty.
    FixedSteps(10);
    ASSERT_EQ(completed.calls, 1);
    Counter second;
    mover.CompleteEffect += second.Handler();
    // The point has to be set again since the reset cleared it. The walker now stands at 0.5, one
    // unit from the new target.
    mover.targetPos_Internal = {1.5f, 0};
    mover.ActiveScript();
    FixedSteps(20);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(started.calls, 1);
    EXPECT_EQ(completed.calls, 1);
}

TEST_F(StraightMover, StopsOnceFlaggedDead) {
    mover.targetPos_Internal = {10, 0};
    mover.speed = 5;
    Register();
    Start();
    FixedSteps(2);
    const Vec3 at = walker.transform().position();
    mover.SelfDestroyOnlyScript();
    // A single step is enough to show that the flag itself stops the movement, without waiting for
    // the component to be removed.
    FixedSteps(1);
    EXPECT_EQ(walker.transform().position(), at);
}

TEST_F(StraightMover, HorizontalOnlyKeepsTheHeightAndFlipMirrors) {
    walker.transform().SetPosition({0, 1, 0});
    Object("Counter", {2, 4, 0});
    mover.target_GameObjectName = "Counter";
    mover.speed = 5;
    mover.isXPos_Only = true;
    mover.isXFilp = true;
    Register();
    Start();
    // The mirroring is applied by ActiveScript, before the first step.
    EXPECT_EQ(walker.transform().localScale(), (Vec3{-1, 1, 1}));
    ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }), 0);
    // The target's height of 4 is ignored: only x is taken from it and the walker keeps its own
    // height of 1.
    EXPECT_EQ(walker.transform().position(), (Vec3{2, 1, 0}));
}

// The point (3, 4) is 5 units from the origin, so at speed 5 the estimate is one second. A result
// of -1 means no estimate is possible, and a zero point counts as no target.
TEST_F(StraightMover, HeuristicArrivalTime) {
    struct Case {
        const char* name;
        bool objectSet;
        Vec2 point;
        float speed;
        float expected;
    } cases[] = {
        {"distance over speed", true, {3, 4}, 5, 1},
        {"no moved object", false, {3, 4}, 5, -1},
        {"no target point", true, {0, 0}, 5, -1},
        {"no speed", true, {3, 4}, 0, -1},
    };
    for (const auto& c : cases) {
        // The probe is a plain local that is not attached to an object, so the object it would
        // move is assigned by hand.
        SetPosition_Object probe;
        if (c.objectSet) probe.thisGameObject = &walker;
        probe.targetPos_Internal = c.point;
        probe.speed = c.speed;
        EXPECT_FLOAT_EQ(probe.GetHeuristicArrivalTime(), c.expected) << c.name;
    }
}

}  // namespace
