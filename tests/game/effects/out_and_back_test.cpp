/*
 * Runs a scale pulse and a colour pulse side by side on one object and checks that both return to
 * their starting values, whatever their duration. Both must complete before the values are
 * compared, since either could finish first.
 */
#include "effects/SetColorSmooth_Object.h"
#include "effects/SetScaleSmooth_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::Color;
using engine::GameObject;

namespace {

using OutAndBack = EffectsTest;

// Whatever its time, including none, an out-and-back effect ends where it started.
TEST_F(OutAndBack, EndsWhereItStartedForAnyTime) {
    // Zero leaves no time to interpolate over, 0.02 is a single fixed step, and the longer times
    // take several steps each way.
    for (float time : {0.0f, 0.02f, 0.1f, 0.5f}) {
        SCOPED_TRACE(time);
        GameObject& tub = Object("Tub");
        tub.transform().SetLocalScale({1.5f, 1.5f, 1});
        auto& look = *tub.AddComponent<engine::SpriteRenderer>();
        look.color = {0.2f, 0.4f, 1, 1};
        auto& scale = *tub.AddComponent<SetScaleSmooth_Object>();
        scale.time = time;
        scale.scale = 3;
        auto& colour = *tub.AddComponent<SetColorSmooth_Object>();
        colour.time = time;
        colour.targetColor = Color::Black();
        Register();
        Counter scaled, coloured;
        scale.CompleteEffect += scaled.Handler();
        colour.CompleteEffect += coloured.Handler();
        scale.ActiveScript();
        colour.ActiveScript();
        ASSERT_GT(StepsUntil([&] { return scaled.calls > 0 && coloured.calls > 0; }), 0);
        EXPECT_NEAR(tub.transform().localScale().x, 1.5f, 1e-4f);
        EXPECT_NEAR(tub.transform().localScale().y, 1.5f, 1e-4f);
        EXPECT_NEAR(look.color.r, 0.2f, 1e-4f);
        EXPECT_NEAR(look.color.b, 1, 1e-4f);
        // Extra steps catch an effect that still writes to the object after reporting completion.
        FixedSteps(5);
        EXPECT_NEAR(tub.transform().localScale().x, 1.5f, 1e-4f) << "and stays there";
        EXPECT_NEAR(look.color.r, 0.2f, 1e-4f);
    }
}

}  // namespace
