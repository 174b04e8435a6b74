/*
 * Moves objects along an eased path in world or local space and checks position, opacity and
 * completion by fixed step. A run starts with ActiveScript, advances on fixed steps, and resets
 * itself before the caller's handler is called. By default the world mover's reset puts the object
 * back where it started, so tests that look at the arrival point switch isSetDeltaPos off.
 * Handlers for it have to be attached after Register, because the first update clears them.
 */
#include "effects/SetLocalPositionSmooth_Object.h"
#include "effects/SetPositionSmooth_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

class SmoothMover : public EffectsTest {
protected:
    GameObject& coin = Object("Coin", {1, 1, 0});
    SpriteRenderer& look = *coin.AddComponent<SpriteRenderer>();
    SetPositionSmooth_Object& mover = *coin.AddComponent<SetPositionSmooth_Object>();

    SmoothMover() {
        mover.time = 1;
        mover.target_Position = {5, 1, 0};
    }
};

TEST_F(SmoothMover, EasesOutAndIsBackAtTheStartBeforeTheCallersHandler) {
    Register();
    // Starts at a point that is neither the start nor the target, so a handler that never ran
    // cannot pass the check.
    Vec3 seenByHandler{-1, -1, -1};
    int calls = 0;
    mover.CompleteEffect += [&] {
        ++calls;
        seenByHandler = coin.transform().position();
    };
    mover.ActiveScript();
    FixedSteps(25);
    const float halfway = coin.transform().position().x;
    // A linear move from 1 to 5 would be at 3 by half time; being beyond 3 is what proves the
    // easing.
    EXPECT_GT(halfway, 3) << "most of the way is covered early";
    EXPECT_LT(halfway, 5);
    // The first step after the full second places it on the target and completes.
    const int steps = StepsUntil([&] { return calls > 0; });
    EXPECT_GE(25 + steps, 50);
    EXPECT_LE(25 + steps, 52);
    EXPECT_EQ(seenByHandler, (Vec3{1, 1, 0}));
    EXPECT_FALSE(mover.GetIsActive());
    FixedSteps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SmoothMover, WithoutDeltaPosItStaysOnTheTarget) {
    mover.isSetDeltaPos = false;
    Register();
    int calls = 0;
    mover.CompleteEffect += [&] { ++calls; };
    mover.ActiveScript();
    ASSERT_GT(StepsUntil([&] { return calls > 0; }), 0);
    EXPECT_EQ(coin.transform().position(), (Vec3{5, 1, 0}));
}

TEST_F(SmoothMover, HandlersAddedBeforeTheFirstUpdateAreDropped) {
    int calls = 0;
    mover.CompleteEffect += [&] { ++calls; };
    Register();
    mover.ActiveScript();
    FixedSteps(60);
    EXPECT_FALSE(mover.GetIsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(SmoothMover, FindsATaggedTargetAndWithoutOneDoesNotStart) {
    // For this mover a zero target position counts as unset, which makes it look for the tag
    // instead. The local mover below treats zero as a real target.
    mover.target_Position = {};
    mover.target_Tag = "Purse";
    Register();
    mover.ActiveScript();
    EXPECT_FALSE(mover.GetIsActive()) << "no object carries the tag";
    // The tagged object is created after Register, so the lookup has to happen in ActiveScript and
    // be repeated after the failed try.
    Object("Purse", {-2, 3, 0}).SetTag("Purse");
    mover.isSetDeltaPos = false;
    mover.ActiveScript();
    EXPECT_TRUE(mover.GetIsActive());
    FixedSteps(52);
    EXPECT_EQ(coin.transform().position(), (Vec3{-2, 3, 0}));
}

TEST_F(SmoothMover, Fades) {
    struct Case {
        const char* name;
        bool fadeIn, fadeOut;
        int steps;
        float low, high;
    } cases[] = {
        {"fade-out opaque before half the time", false, true, 20, 1.0f, 2.0f},
        {"fade-out halfway down at three quarters", false, true, 38, 0.45f, 0.55f},
        {"fade-in towards its weight", true, false, 25, 0.29f, 0.31f},
        {"fade-in wins over fade-out", true, true, 25, 0.29f, 0.31f},
    };
    Register();
    for (const auto& c : cases) {
        mover.isFadeIn = c.fadeIn;
        mover.isFadeOut = c.fadeOut;
        mover.thisRenderer = &look;
        mover.ActiveScript();
        FixedSteps(c.steps);
        EXPECT_GE(look.color.a, c.low) << c.name;
        EXPECT_LE(look.color.a, c.high) << c.name;
        ASSERT_GT(StepsUntil([&] { return !mover.GetIsActive(); }), 0) << c.name;
        EXPECT_EQ(look.color.a, 1) << c.name << ": the reset leaves it opaque";
    }
}

TEST_F(SmoothMover, StopMotionMovesOnlyAtItsInterval) {
    mover.isStopMotion = true;
    mover.stopMotionTime = 0.1f;
    Register();
    mover.ActiveScript();
    int moves = 0;
    Vec3 last = coin.transform().position();
    // Forty steps with a move every 5 or 6 give between 6 and 8 moves.
    for (int i = 0; i < 40; ++i) {
        FixedSteps(1);
        if (!(coin.transform().position() == last)) ++moves;
        last = coin.transform().position();
    }
    // At the first step the factor is 0; later moves come every 5 or 6 steps.
    EXPECT_GE(moves, 6);
    EXPECT_LE(moves, 8);
}

TEST_F(SmoothMover, TakingNoTimeJumpsToTheTarget) {
    mover.time = 0;
    mover.isSetDeltaPos = false;
    mover.thisRenderer = &look;
    mover.isFadeIn = true;
    Register();
    int calls = 0;
    mover.CompleteEffect += [&] { ++calls; };
    mover.ActiveScript();
    // With no duration the first step already lands on the target with the full fade-in weight of
    // 0.6, but completion is reported one step later.
    FixedSteps(1);
    EXPECT_EQ(coin.transform().position(), (Vec3{5, 1, 0}));
    EXPECT_FLOAT_EQ(look.color.a, 0.6f);
    FixedSteps(1);
    EXPECT_EQ(calls, 1);
}

// Calls the fixed update by hand. The first call must contain the failure and flag the mover; the
// second shows that a flagged mover does nothing.
TEST(SmoothMoverFade, WithoutARendererTheFadeStepFailsAndEndsTheMover) {
    engine::testing::Driver game;
    auto* go = GameObject::Create("Lonely");
    auto* mover = go->AddComponent<SetPositionSmooth_Object>();
    mover->target_Position = {1, 0, 0};
    mover->time = 1;
    mover->isFadeOut = true;
    mover->ActiveScript();
    EXPECT_NO_THROW(mover->PassiveFixedUpdate());
    EXPECT_TRUE(mover->IsDestroy());
    mover->PassiveFixedUpdate();
    EXPECT_EQ(go->transform().position().x, 0) << "it never moved";
}

class LocalSmoothMover : public EffectsTest {
protected:
    GameObject& tray = Object("Tray", {10, 10, 0});
    // The parent sits at (10, 10, 0), so local and world coordinates differ and a mover that mixed
    // them up would end in the wrong place.
    GameObject& candy = *GameObject::Create("Candy", &tray.transform());
    SetLocalPositionSmooth_Object& mover = *candy.AddComponent<SetLocalPositionSmooth_Object>();
};

TEST_F(LocalSmoothMover, ReachesTheLocalOriginAndStaysThere) {
    candy.transform().SetLocalPosition({2, -1, 0});
    mover.time = 0.5f;
    Counter completed;
    Register();
    mover.CompleteEffect += completed.Handler();
    mover.ActiveScript();
    // The move takes 25 steps: 24 are too few and 28 are enough.
    FixedSteps(24);
    EXPECT_EQ(completed.calls, 0);
    FixedSteps(4);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_EQ(candy.transform().localPosition(), Vec3{}) << "(0, 0, 0) is a target like any";
    EXPECT_EQ(candy.transform().position(), (Vec3{10, 10, 0}));
    FixedSteps(5);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_FALSE(mover.GetIsActive());
}

}  // namespace
