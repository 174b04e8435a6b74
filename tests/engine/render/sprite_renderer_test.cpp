/*
 * Builds small scenes of solid blocks and a four-coloured quad, then reads pixels to check draw
 * order, tinting, placement and fields loaded from scene JSON. One test draws nothing and calls
 * PlaceSprite directly, to compare the exact rectangle, angle and flip meant for SDL. The
 * table-driven drawing tests share one camera across their cases, so each case deactivates its
 * objects before the next begins; left active, they could show up in later pictures.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SpriteDrawing.h"

namespace render_test {
namespace {

using SpriteDrawing = RenderTest;

// Two solid blocks over each other: which one the overlap shows.
TEST_F(SpriteDrawing, SortingLayerThenOrderThenEnableOrderDecideWhatIsOnTop) {
    // Where layer or order decides, the enable order is set against the expected winner, so a sort
    // that ignored those keys would fail. In "higher order wins", for example, red is enabled
    // first and would lie under blue, but its order of 1 against 0 lifts it on top.
    const struct {
        const char* name;
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        bool redEnabledFirst;
        bool reenableRed;  // disable and enable red after both are up
        SDL_Color top;
    } cases[] = {
        {"equal keys: later enabled on top", "Default", 0, "Default", 0, true, false, kBlue},
        {"equal keys, other enable order", "Default", 0, "Default", 0, false, false, kRed},
        {"higher order wins", "Default", 1, "Default", 0, true, false, kRed},
        {"negative order loses", "Default", -3, "Default", 0, false, false, kBlue},
        {"layer beats order", "Upside_Object", -5, "Default", 100, true, false, kRed},
        {"UI_Upside over UI", "UI", 50, "UI_Upside", 0, false, false, kBlue},
        {"unknown layer counts as Default", "Nope", 0, "Upside_Object", 0, false, false, kBlue},
        {"re-enabling moves to the top", "Default", 0, "Default", 0, true, true, kRed},
    };
    AddCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* first = AddSprite(c.redEnabledFirst ? "Test/blocks#red" : "Test/blocks#blue");
        auto* second = AddSprite(c.redEnabledFirst ? "Test/blocks#blue" : "Test/blocks#red");
        auto* red = c.redEnabledFirst ? first : second;
        auto* blue = c.redEnabledFirst ? second : first;
        // The keys change after both sprites are enabled, so the sort has to use their values at
        // draw time, not those at enabling.
        red->sortingLayerName = c.redLayer;
        red->sortingOrder = c.redOrder;
        blue->sortingLayerName = c.blueLayer;
        blue->sortingOrder = c.blueOrder;
        if (c.reenableRed) {
            red->SetEnabled(false);
            red->SetEnabled(true);
        }
        EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), c.top));
        red->gameObject().SetActive(false);
        blue->gameObject().SetActive(false);
    }
}

TEST_F(SpriteDrawing, ColourAndAlphaModulateTheTexture) {
    // The texture is white, so the result is the tint blended by its alpha over what lies below.
    // Blue at 0.25 over red gives 255 * 0.75 = 191 red and 255 * 0.25 = 64 blue. Without red
    // below, the background is black, so white at 0.5 comes out as grey 128.
    const struct {
        Color color;
        bool overRed;
        SDL_Color expected;
    } cases[] = {
        {{1, 1, 1, 1}, false, kWhite},
        {{1, 0.5f, 0, 1}, false, {255, 128, 0, 255}},
        {{1, 1, 1, 0.5f}, false, {128, 128, 128, 255}},
        {{1, 1, 1, 0.5f}, true, {255, 128, 128, 255}},
        {{0, 0, 1, 0.25f}, true, {191, 0, 64, 255}},
        {{1, 1, 1, 0}, true, kRed},
    };
    AddCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.color.r << " " << c.color.g << " " << c.color.b
                                        << " " << c.color.a << (c.overRed ? " over red" : ""));
        // Added first, so with equal sorting keys it lies under the white block.
        SpriteRenderer* under = c.overRed ? AddSprite("Test/blocks#red") : nullptr;
        auto* white = AddSprite("Test/blocks#white");
        white->color = c.color;
        EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), c.expected, 1));
        white->gameObject().SetActive(false);
        if (under) under->gameObject().SetActive(false);
    }
}

// The quad sprite's pivot is its bottom-left corner, placed at the screen's centre. Each case
// says where the centres of its blue (bottom left), green (top right) and white (bottom right)
// quarters land, in pixels from the pivot, y up.
TEST_F(SpriteDrawing, FlipsNegativeScaleAndRotationPlaceThePixels) {
    struct Offset {
        int x, y;
    };
    struct Pose {
        Vec3 position{0, 0};
        float rotation = 0;
        Vec3 scale{1, 1};
        bool flipX = false, flipY = false;
        Vec3 parentScale{1, 1};
    };
    // Flips mirror about the pivot, not the middle of the sprite: flipX takes blue from x 10 to
    // -10. The flip and scale come before the rotation, and the parent's scale after it. For
    // "flipX then turned 90", white goes from (30, 10) to (-30, 10), and the counterclockwise
    // turn, (x, y) to (-y, x), puts it at (-10, -30).
    const struct {
        const char* name;
        Pose pose;
        Offset blue, green, white;
    } cases[] = {
        {"plain", {}, {10, 10}, {30, 30}, {30, 10}},
        {"moved", {.position = {0.3f, -0.2f}}, {40, -10}, {60, 10}, {60, -10}},
        {"half size", {.scale = {0.5f, 0.5f}}, {5, 5}, {15, 15}, {15, 5}},
        {"flipX", {.flipX = true}, {-10, 10}, {-30, 30}, {-30, 10}},
        {"scale x -1", {.scale = {-1, 1}}, {-10, 10}, {-30, 30}, {-30, 10}},
        {"flipX and scale x -1 cancel", {.scale = {-1, 1}, .flipX = true}, {10, 10}, {30, 30},
         {30, 10}},
        {"flipY", {.flipY = true}, {10, -10}, {30, -30}, {30, -10}},
        {"scale y -1", {.scale = {1, -1}}, {10, -10}, {30, -30}, {30, -10}},
        {"turned 90", {.rotation = 90}, {-10, 10}, {-30, 30}, {-10, 30}},
        {"turned 180", {.rotation = 180}, {-10, -10}, {-30, -30}, {-30, -10}},
        {"turned -90", {.rotation = -90}, {10, -10}, {30, -30}, {10, -30}},
        {"flipX then turned 90", {.rotation = 90, .flipX = true}, {-10, -10}, {-30, -30},
         {-10, -30}},
        {"turned 90 under a mirrored parent", {.rotation = 90, .parentScale = {-1, 1}}, {10, 10},
         {30, 30}, {10, 30}},
    };
    AddCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("Parent");
        parent->transform().SetLocalScale(c.pose.parentScale);
        auto* quad = AddSprite("Test/quad");
        quad->transform().SetParent(&parent->transform(), false);
        quad->transform().SetLocalPosition(c.pose.position);
        quad->transform().SetLocalRotation(c.pose.rotation);
        quad->transform().SetLocalScale(c.pose.scale);
        quad->flipX = c.pose.flipX;
        quad->flipY = c.pose.flipY;
        const Bitmap screen = DrawWorld();
        EXPECT_TRUE(Near(PixelAt(screen, kCx + c.blue.x, kCy + c.blue.y), kBlue)) << "blue";
        EXPECT_TRUE(Near(PixelAt(screen, kCx + c.green.x, kCy + c.green.y), kGreen)) << "green";
        EXPECT_TRUE(Near(PixelAt(screen, kCx + c.white.x, kCy + c.white.y), kWhite)) << "white";
        // Takes the quad out of the picture along with its parent.
        parent->SetActive(false);
    }
}

// SDL's software renderer cuts rectangles to whole pixels and turns 21 degrees differently
// from 20.999998: float noise from the matrices must not reach it.
TEST(SpritePlacement, WholePixelsAndIntendedAnglesReachSdl) {
    // Placement needs only the rect, pivot and pixels per unit, so the sprite has no texture and
    // the test needs no window.
    const Sprite block("b", "b", nullptr, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
    const CameraView view{{0, 0, 1280, 720}, 720, {0, 0}, 720 / 7.2f};
    // SDL turns clockwise where the world turns counterclockwise, so the sign changes: 21 becomes
    // -21. Angles are also brought into a single turn: 215 gives -215, which is the same as 145. A
    // mirrored scale becomes a flip and leaves the angle to the rotation alone.
    const struct {
        float degrees;
        Vec2 scale;
        double angle;
        SDL_RendererFlip flip;
    } cases[] = {
        {21, {1, 1}, -21, SDL_FLIP_NONE},
        {215, {1, 1}, 145, SDL_FLIP_NONE},
        {360, {1, 1}, 0, SDL_FLIP_NONE},
        {0, {1, -1}, 0, SDL_FLIP_VERTICAL},
        {37, {-1, 1}, -37, SDL_FLIP_HORIZONTAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        const auto p = PlaceSprite(block, Affine2::TRS({1.23f, -0.77f}, c.degrees, c.scale), view);
        // At 100 pixels a unit, 1.23 lands 123 pixels right of the centre at 640, and half the
        // 64-pixel block comes off for its left edge, giving 731. World y points up and screen y
        // down, so -0.77 adds 77. The comparisons are exact: a fraction left by float arithmetic
        // fails.
        EXPECT_EQ(p.dst.x, 640 + 123 - 32);
        EXPECT_EQ(p.dst.y, 360 + 77 - 32);
        EXPECT_EQ(p.dst.w, 64);
        EXPECT_EQ(p.dst.h, 64);
        EXPECT_EQ(p.center.x, 32);
        EXPECT_EQ(p.angle, c.angle);
        EXPECT_EQ(p.flip, c.flip);
    }
}

TEST_F(SpriteDrawing, SceneContentSetsEveryField) {
    WriteText(assets.root() / "scenes" / "Fields.scene.json", R"({"objects": [
  {"id": 1, "name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 0.5, "backgroundColor": "#000000",
                   "clearFlags": 2, "rect": {"x": 0, "y": 0, "width": 1, "height": 1},
                   "depth": 0, "cullingMask": -1}]},
  {"id": 2, "name": "Front", "transform": {"position": [0, 0]},
   "components": [{"type": "SpriteRenderer", "sprite": "Test/blocks#white", "color": [0, 1, 0, 1],
                   "flipX": true, "flipY": false, "sortingLayer": "Upside_Object",
                   "sortingOrder": -1}]},
  {"id": 3, "name": "Back", "transform": {"position": [0, 0]},
   "components": [{"type": "SpriteRenderer", "sprite": "Test/quad", "sortingOrder": 5}]}]})");
    runtime.LoadSceneNow("Fields");
    const Bitmap screen = DrawWorld();
    // The quad is blue at this spot, so green proves that the tinted block covers it: its layer
    // wins although its order is -1 against 5. The block reaches only 10 pixels from the centre,
    // so the next check sees the quad's own green quarter.
    EXPECT_TRUE(Near(PixelAt(screen, kCx + 5, kCy + 5), kGreen)) << "the tinted block in front";
    EXPECT_TRUE(Near(PixelAt(screen, kCx + 30, kCy + 30), kGreen)) << "the quad shows beside it";
    EXPECT_TRUE(Near(PixelAt(screen, kCx - 30, kCy - 30), kBlack));
}

}  // namespace
}  // namespace render_test
