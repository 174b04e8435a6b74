/*
 * Draws tiny scenes and reads single pixels back to pin down brightness grading and camera blur.
 * Brightness comes from a volume on an object of its own, blur from a component beside the camera.
 * Both tests keep one scene and change the effect between draws, so a new setting must take hold
 * at the next DrawWorld.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/PostProcessVolume.h"

namespace render_test {
namespace {

using PostPasses = RenderTest;

TEST_F(PostPasses, BrightnessLightensAndDarkensTheWorld) {
    // Up and down are not symmetric: +10 scales 128 by 1.2 (153.6, so 154), while -10 scales it by
    // 0.9 (115.2, so 115). Results past the range stop at 0 or 255, and turning off either the
    // component or its colorGrading leaves the grey alone.
    const struct {
        float brightness;
        bool enabled, colorGrading;
        Uint8 expected;  // from a grey of 128
    } cases[] = {
        {0, true, true, 128},   {10, true, true, 154},  {-10, true, true, 115},
        {100, true, true, 255}, {-100, true, true, 0},  {400, true, true, 255},
        {10, false, true, 128}, {10, true, false, 128},
    };
    Camera* camera = AddCamera();
    camera->backgroundColor = {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "brightness " << c.brightness << (c.enabled ? "" : ", disabled")
                     << (c.colorGrading ? "" : ", no colour grading"));
        volume->brightness = c.brightness;
        volume->colorGrading = c.colorGrading;
        volume->SetEnabled(c.enabled);
        const SDL_Color grey{c.expected, c.expected, c.expected, 255};
        EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), grey, 1));
    }
}

// A white left half against black: the row across the edge, left to right.
std::vector<int> EdgeRow(const Bitmap& screen) {
    std::vector<int> row;
    for (int x = 0; x < screen.width; ++x) row.push_back(PixelAt(screen, x, kCy).r);
    return row;
}

TEST_F(PostPasses, BlurTurnsAHardEdgeIntoAGradientAndDims) {
    Camera* camera = AddCamera();
    auto* white = AddSprite("Test/blocks#white", {-0.5f, 0});
    white->transform().SetLocalScale({5, 5});  // 100x100 pixels: the left half

    const auto sharp = EdgeRow(DrawWorld());
    EXPECT_EQ(sharp[kCx - 1], 255);
    EXPECT_EQ(sharp[kCx], 0);

    auto* blur = camera->gameObject().AddComponent<BlurEffect>();
    const auto soft = EdgeRow(DrawWorld());
    EXPECT_EQ(soft[5], 255) << "far from the edge nothing changes";
    EXPECT_EQ(soft[kWidth - 5], 0);
    int between = 0;
    for (int x = 1; x < kWidth; ++x) {
        EXPECT_LE(soft[x], soft[x - 1]) << "at x " << x;
        if (soft[x] > 0 && soft[x] < 255) ++between;
    }
    EXPECT_GE(between, 8) << "the edge spreads over several pixels";

    // Half of 255 is 127.5, hence 128 give or take 1; x 5 is too far from the edge for the blur
    // itself to matter.
    blur->dim = 0.5f;
    EXPECT_NEAR(EdgeRow(DrawWorld())[5], 128, 1);

    blur->SetEnabled(false);
    EXPECT_EQ(EdgeRow(DrawWorld()), sharp);
}

}  // namespace
}  // namespace render_test
