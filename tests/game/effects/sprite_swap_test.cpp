/*
 * Swaps the picture of a renderer, either for a delay after a tap or by index from a list, and
 * checks which sprite is showing. The fixture shows the closed sprite before a test calls
 * Register, so that is the picture the components have to bring back. A component lacking what it
 * needs flags itself dead and leaves the picture alone.
 */
#include "effects/ChangeSprite_Object.h"
#include "effects/SwitchSprite.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

class SpriteSwap : public EffectsTest {
protected:
    GameObject& thing = Object("Thing");
    SpriteRenderer& look = *thing.AddComponent<SpriteRenderer>();
    std::shared_ptr<engine::Sprite> closed = TestSprite("closed");
    std::shared_ptr<engine::Sprite> open = TestSprite("open");
    std::shared_ptr<engine::Sprite> half = TestSprite("half");

    SpriteSwap() { look.sprite = closed; }
};

class TapSprite : public SpriteSwap {
protected:
    ChangeSprite_Object& tap = *thing.AddComponent<ChangeSprite_Object>();

    TapSprite() {
        tap.target_SpriteRenderer = &look;
        tap.sprite_ToBeChanged = open;
        tap.delayTime = 0.3f;
    }
};

TEST_F(TapSprite, ShowsTheOtherPictureForItsDelay) {
    Register();
    tap.InteractionBegin();
    EXPECT_EQ(look.sprite, open);
    // The delay of 0.3 seconds is 15 steps, so 14 still show the open sprite and 18 no longer do.
    FixedSteps(14);
    EXPECT_EQ(look.sprite, open);
    FixedSteps(4);
    EXPECT_EQ(look.sprite, closed);
    EXPECT_FALSE(tap.interactionActive());
}

TEST_F(TapSprite, SwitchableTappedTwiceWithinTheDelay) {
    tap.isSwitchableImage = true;
    Register();
    tap.InteractionBegin();
    EXPECT_EQ(look.sprite, open);
    FixedSteps(5);
    tap.InteractionBegin();
    EXPECT_EQ(look.sprite, closed) << "the second tap brings the first picture back";
    // Twenty steps outlast the delay of both taps, so a timer left over from the first one would
    // change the picture here.
    FixedSteps(20);
    EXPECT_EQ(look.sprite, closed);
    EXPECT_FALSE(tap.interactionActive());
}

TEST_F(TapSprite, WithoutASpriteToShowATapFlagsItDead) {
    tap.sprite_ToBeChanged = nullptr;
    Register();
    tap.InteractionBegin();
    // A missing sprite is noticed only when tapped, whereas a missing renderer is noticed at the
    // first update, before a tap.
    EXPECT_TRUE(tap.IsDestroy());
    EXPECT_FALSE(tap.interactionActive());
    EXPECT_EQ(look.sprite, closed);
}

TEST_F(TapSprite, WithoutARendererItFlagsItselfDeadAtItsFirstUpdate) {
    tap.target_SpriteRenderer = nullptr;
    Register();
    EXPECT_TRUE(tap.IsDestroy());
    tap.InteractionBegin();
    EXPECT_FALSE(tap.interactionActive());
}

class SpriteSwitcher : public SpriteSwap {
protected:
    SwitchSprite& switcher = *thing.AddComponent<SwitchSprite>();
};

TEST_F(SpriteSwitcher, ShowsAListedSpriteOrTheFirstOne) {
    switcher.target = &look;
    switcher.switchSprite = {open, half};
    Register();
    // Without an argument the first entry of the list is shown. Valid indices here are 0 and 1, so
    // 2 is the first one outside.
    switcher.SetSwitchSprite();
    EXPECT_EQ(look.sprite, open);
    switcher.SetSwitchSprite(1);
    EXPECT_EQ(look.sprite, half);
    switcher.SetSwitchSprite(2);
    EXPECT_EQ(look.sprite, half) << "an index outside the list changes nothing";
    switcher.SetOriginSprite();
    EXPECT_EQ(look.sprite, closed);
    switcher.InteractionBegin();
    EXPECT_FALSE(switcher.interactionActive()) << "dragging it does nothing";
}

TEST_F(SpriteSwitcher, WithoutATargetFlagsItselfDead) {
    switcher.switchSprite = {open};
    Register();
    EXPECT_TRUE(switcher.IsDestroy());
    switcher.SetSwitchSprite();
    EXPECT_EQ(look.sprite, closed);
}

}  // namespace
