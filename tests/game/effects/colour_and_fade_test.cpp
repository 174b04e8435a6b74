/*
 * Runs effects that change a sprite's colour or opacity over time, and compares the renderer with
 * the expected value after a set number of fixed steps. A step lasts 0.02 seconds, so a one-second
 * effect takes about 50. The fixtures build the objects, the tests set the fields, and Register
 * then lets the components take their first update before ActiveScript starts a run. Handlers are
 * attached between those two calls and counted, which shows both that a run ended and that it
 * ended once.
 */
#include "effects/ChangeSpriteSmooth_Object.h"
#include "effects/FadeOutSprite_Object.h"
#include "effects/SetColorSmooth_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;

namespace {

// Each channel has its own non-fatal check, so one failure does not hide the others, and the text
// in what tells which moment or case was being compared.
void ExpectColorNear(Color actual, Color expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

// The members initialise in the order they are declared: tub has to exist before the two
// components are added to it.
class ColourPulse : public EffectsTest {
protected:
    GameObject& tub = Object("Tub");
    SpriteRenderer& look = *tub.AddComponent<SpriteRenderer>();
    SetColorSmooth_Object& pulse = *tub.AddComponent<SetColorSmooth_Object>();
    Counter started, completed;
};

TEST_F(ColourPulse, ReachesTheColourInItsTimeAndIsBackInHalfOfIt) {
    const Color start{0.2f, 0.4f, 1, 1};
    const Color red{1, 0, 0, 1};
    look.color = start;
    pulse.time = 1;
    pulse.targetColor = red;
    Register();
    pulse.StartEffect += started.Handler();
    pulse.CompleteEffect += completed.Handler();
    pulse.ActiveScript();
    EXPECT_EQ(started.calls, 1);
    // One second out is about 50 steps and half a second back about 25, so the run should end near
    // step 76. The checks bracket that: 51 steps for the turning point, 73 still running, 79
    // finished.
    FixedSteps(51);
    ExpectColorNear(look.color, red, 0.03f, "at the turning point");
    FixedSteps(22);
    EXPECT_EQ(completed.calls, 0);
    FixedSteps(6);
    EXPECT_EQ(completed.calls, 1);
    ExpectColorNear(look.color, start, 0.03f, "back at the start colour");
    EXPECT_FALSE(pulse.GetIsActve());
}

TEST_F(ColourPulse, ColoursItsOwnRendererAndRunsOnceAtATime) {
    pulse.time = 0.2f;
    pulse.targetColor = Color::Black();
    Register();
    pulse.CompleteEffect += completed.Handler();
    pulse.ActiveScript();
    // The second call comes while the first run is active and must be ignored. The 20 steps after
    // completion are longer than the whole run of about 15, so a second run would show up as
    // another completion.
    pulse.ActiveScript();
    FixedSteps(8);
    EXPECT_LT(look.color.r, 0.5f);
    ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }), 0);
    FixedSteps(20);
    EXPECT_EQ(completed.calls, 1);
    Counter next;
    pulse.CompleteEffect += next.Handler();
    pulse.ActiveScript();
    ASSERT_GT(StepsUntil([&] { return next.calls > 0; }), 0);
    EXPECT_EQ(completed.calls, 1) << "the first run's handlers were dropped";
}

class SpriteFade : public EffectsTest {
protected:
    GameObject& hole = Object("Hole");
    SpriteRenderer& first = *hole.AddComponent<SpriteRenderer>();
    SpriteRenderer& second = *Object("Rim").AddComponent<SpriteRenderer>();
    FadeOutSprite_Object& fade = *hole.AddComponent<FadeOutSprite_Object>();
    Counter started, completed;

    void Start() {
        fade.StartEffect += started.Handler();
        fade.CompleteEffect += completed.Handler();
        fade.ActiveScript();
    }
};

TEST_F(SpriteFade, FadesOutOrInDependingOnModeAndStartOpacity) {
    struct Case {
        const char* name;
        bool isLoop;
        float startAlpha;
        float halfway, final;
    } cases[] = {
        {"fade-out from opaque", false, 1, 0.5f, 0},
        {"fade-out ignores a transparent start", false, 0, 0.5f, 0},
        {"toggle fades a transparent sprite in", true, 0, 0.5f, 1},
        {"toggle fades a half-visible sprite out", true, 0.5f, 0.5f, 0},
    };
    fade.target = {&first, &second};
    fade.time = 1;
    Register();
    for (const auto& c : cases) {
        fade.isLoop = c.isLoop;
        first.color = {0.3f, 0.6f, 0.9f, c.startAlpha};
        // The second renderer starts white but must match the first in every channel, so the fade
        // passes on the first one's whole colour and not just its alpha.
        second.color = Color::White();
        started.calls = completed.calls = 0;
        // Start attaches the handlers again for each case. The count of one start per case holds
        // only because a finished run has dropped the earlier ones.
        Start();
        FixedSteps(26);
        EXPECT_NEAR(first.color.a, c.halfway, 0.03f) << c.name;
        ExpectColorNear(second.color, first.color, 1e-6f, c.name);
        ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }), 0) << c.name;
        EXPECT_EQ(first.color.a, c.final) << c.name;
        EXPECT_EQ(started.calls, 1) << c.name;
        FixedSteps(3);
        EXPECT_EQ(completed.calls, 1) << c.name;
    }
}

TEST_F(SpriteFade, SetCurrentTimeZeroLengthensARunningFade) {
    fade.target = {&first};
    fade.time = 1;
    Register();
    Start();
    FixedSteps(30);
    // The first step of a fade has factor 0, so 30 steps cover 0.58 seconds and leave alpha at
    // 0.42. Resetting the time does not repaint the sprite; the next step does.
    fade.SetCurrentTime(0);
    EXPECT_NEAR(first.color.a, 0.42f, 0.03f);
    FixedSteps(1);
    EXPECT_NEAR(first.color.a, 1, 1e-6f) << "restarted from its beginning";
    // That makes 76 steps since the start but only 46 since the reset, so the fade must still be
    // running. It then has 10 more steps to finish.
    FixedSteps(45);
    EXPECT_EQ(completed.calls, 0);
    ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }, 10), 0);
    EXPECT_EQ(started.calls, 1);
}

TEST_F(SpriteFade, ACodeFilledListServesOneRun) {
    Register();  // the list is empty at the first update
    // Filling the list after the first update makes it last for one run, unlike the list set
    // before Register above, which serves four runs in a row.
    fade.target = {&first};
    fade.time = 0.1f;
    Start();
    ASSERT_GT(StepsUntil([&] { return completed.calls > 0; }), 0);
    EXPECT_TRUE(fade.target.empty());
}

TEST_F(SpriteFade, WithoutRenderersItDoesNotStart) {
    Register();
    Start();
    EXPECT_FALSE(fade.GetIsActive());
    FixedSteps(3);
    EXPECT_EQ(started.calls, 0);
    EXPECT_EQ(completed.calls, 0);
}

class SpriteChangeSmooth : public EffectsTest {
protected:
    GameObject& sign = Object("Sign");
    SpriteRenderer& look = *sign.AddComponent<SpriteRenderer>();
    std::shared_ptr<engine::Sprite> open = TestSprite("open");
};

TEST_F(SpriteChangeSmooth, ShowsTheSpriteFadesItInAndHolds) {
    auto& change = *sign.AddComponent<ChangeSpriteSmooth_Object>();
    change.target = &look;
    change.sprite_BeChanged = open;
    change.time = 0.5f;
    change.isFadeOut = true;
    look.color = {1, 0.5f, 0.5f, 1};
    Register();
    change.ActiveScript();
    EXPECT_EQ(look.sprite, open);
    FixedSteps(1);
    EXPECT_EQ(look.color.a, 0) << "the new sprite starts invisible";
    // Twelve steps after the invisible one are 0.24 of 0.5 seconds, hence 0.48. The later 40 steps
    // go well past the end to show that the sprite stays opaque.
    FixedSteps(12);
    EXPECT_NEAR(look.color.a, 0.48f, 0.03f);
    EXPECT_EQ(look.color.g, 0.5f);
    FixedSteps(40);
    EXPECT_EQ(look.color.a, 1);
}

TEST_F(SpriteChangeSmooth, WithoutATargetFlagsItselfDead) {
    auto& change = *sign.AddComponent<ChangeSpriteSmooth_Object>();
    change.sprite_BeChanged = open;
    game.Step();  // the first update, before the registry purges it
    EXPECT_TRUE(change.IsDestroy());
    change.ActiveScript();
    EXPECT_NE(look.sprite, open);
}

}  // namespace
