/*
 * Loads effects from a scene file instead of building them in code, checks that the written fields
 * arrive and unwritten ones keep their defaults, then runs one loaded mover to its end.
 */
#include "effects/FadeOutSprite_Object.h"
#include "effects/SetBrightness.h"
#include "effects/SetPosition_Object.h"
#include "game/effects/EffectsFixture.h"

using engine::Vec3;

namespace {

class EffectsContent : public EffectsTest {};

TEST_F(EffectsContent, ScenesNameTheEffectsAndSetTheirFields) {
    game.LoadSceneFile(engine::testing::FixturesFolder() / "effects" / "Effects.scene.json");
    auto& mover = game.Find<SetPosition_Object>("Walker");
    auto& fade = game.Find<FadeOutSprite_Object>("Hole");
    auto& flicker = game.Find<SetBrightness>("Flicker");
    EXPECT_TRUE(fade.isLoop);
    ASSERT_EQ(fade.target.size(), 1u);
    // Compares addresses: the reference in the scene must resolve to the component living on Hole,
    // not to an equal copy.
    EXPECT_EQ(fade.target.front().get(), game.Find("Hole").GetComponent<engine::SpriteRenderer>());
    EXPECT_TRUE(flicker.reverse);
    EXPECT_EQ(flicker.minBrightnessLevel, 1) << "defaults stay where the scene is silent";
    EXPECT_EQ(flicker.maxBrightnessLevel, 10);

    Register();
    mover.ActiveScript();
    FixedSteps(20);
    EXPECT_EQ(game.Find("Walker").transform().position(), (Vec3{2, 0, 0}));
    EXPECT_FALSE(mover.GetIsActve());
}

}  // namespace
