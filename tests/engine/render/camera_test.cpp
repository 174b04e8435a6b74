/*
 * Checks how cameras map between world and screen and how their output is combined into a frame.
 * The tests set camera fields directly, draw through DrawWorld or Camera::Render, and compare
 * single pixels with the colours expected there. The screen is 200 by 100, and at the default size
 * one unit is 100 pixels, so block positions translate directly into pixel columns. PixelAt counts
 * rows from the bottom, while Bitmap::At counts them from the top.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Layers.h"

namespace render_test {
namespace {

using Cameras = RenderTest;

// orthographicSize is half the visible height, so the scale is the viewport's pixel height divided
// by twice the size. Letterboxed: 80 / 1 = 80 pixels a unit, and (1, 0.5) lands at 100 + 80 = 180
// and 50 + 40 = 90. The z of a screen point is the distance from the camera: 0 - (-10) = 10 in the
// first case.
TEST_F(Cameras, ScreenAndWorldPointsMatchTheViewport) {
    const struct {
        const char* name;
        Rect rect;
        Vec3 position;
        float size;
        Rect pixelRect;
        Vec3 world, screen;  // a world point and where it shows
    } cases[] = {
        {"whole screen", {0, 0, 1, 1}, {0, 0, -10}, 0.5f, {0, 0, 200, 100},  //
         {1, -0.5f, 0}, {200, 0, 10}},
        {"moved and wider", {0, 0, 1, 1}, {2, -1, 0}, 5, {0, 0, 200, 100},  //
         {3, 0, 0}, {110, 60, 0}},
        {"letterboxed", {0, 0.1f, 1, 0.8f}, {0, 0, 0}, 0.5f, {0, 10, 200, 80},  //
         {1, 0.5f, 0}, {180, 90, 0}},
        {"right half", {0.5f, 0, 0.5f, 1}, {0, 0, 0}, 0.5f, {100, 0, 100, 100},  //
         {-0.5f, -0.5f, 2}, {100, 0, 2}},
    };
    // One camera serves all cases, so each change of rect, size or position must show at once.
    Camera* camera = AddCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->rect = c.rect;
        camera->orthographicSize = c.size;
        camera->transform().SetPosition(c.position);
        EXPECT_EQ(camera->pixelRect(), c.pixelRect);
        const Rect px = c.pixelRect;
        const Vec3 centre = camera->WorldToScreenPoint({c.position.x, c.position.y, 0});
        EXPECT_FLOAT_EQ(centre.x, px.x + px.width / 2);
        EXPECT_FLOAT_EQ(centre.y, px.y + px.height / 2);
        const Vec3 shown = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(shown.x, c.screen.x, 1e-3);
        EXPECT_NEAR(shown.y, c.screen.y, 1e-3);
        EXPECT_NEAR(shown.z, c.screen.z, 1e-3);
        // Going back needs the screen z, because it restores the depth of the world point.
        const Vec3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
    }
}

TEST_F(Cameras, ViewportClearsAndClipsOnlyItsPart) {
    Camera* camera = AddCamera();
    // The viewport covers columns 100 to 200 with its centre at 150. The blocks are 20 pixels
    // wide: the first is centred on 180, the second on 95, covering 85 to 105, so the viewport's
    // edge cuts it at 100.
    camera->rect = {0.5f, 0, 0.5f, 1};
    camera->backgroundColor = {1, 0, 0, 1};
    // Centred on the viewport, one block inside it and one reaching past its left edge.
    AddSprite("Test/blocks#white", {0.3f, 0});
    AddSprite("Test/blocks#white", {-0.55f, 0});
    const Bitmap screen = DrawWorld();
    EXPECT_TRUE(Near(PixelAt(screen, 10, kCy), kBlack)) << "outside every viewport stays black";
    EXPECT_TRUE(Near(PixelAt(screen, 190, 5), kRed));
    EXPECT_TRUE(Near(PixelAt(screen, 180, kCy), kWhite));
    EXPECT_TRUE(Near(PixelAt(screen, 102, kCy), kWhite)) << "the part inside the viewport";
    EXPECT_TRUE(Near(PixelAt(screen, 97, kCy), kBlack)) << "the part past the viewport's edge";
}

// A red-background camera and a second one drawing the UI layer: depth, clear flags and
// culling masks decide what the centre and the corner show.
TEST_F(Cameras, DepthClearFlagsAndCullingMaskComposeTheFrame) {
    // The camera with the lower depth draws first. In the last case the UI camera draws its green
    // block, and the world camera then clears everything to red.
    const struct {
        const char* name;
        float worldDepth, uiDepth;
        CameraClearFlags uiClear;
        SDL_Color centre, corner;
    } cases[] = {
        {"UI camera after, keeping the world", 0, 1, CameraClearFlags::Depth, kGreen, kRed},
        {"UI camera after, clearing blue", 0, 1, CameraClearFlags::SolidColor, kGreen, kBlue},
        {"UI camera first, world clears over it", 1, 0, CameraClearFlags::SolidColor, kRed, kRed},
    };
    Camera* world = AddCamera();
    world->backgroundColor = {1, 0, 0, 1};
    // NameToLayer gives an index, which the shift turns into a mask bit. The two masks are
    // complements, so the block is drawn by the UI camera alone.
    world->cullingMask = ~(1 << NameToLayer("UI"));
    Camera* ui = AddCamera();
    ui->gameObject().SetTag("Untagged");
    ui->backgroundColor = {0, 0, 1, 1};
    ui->cullingMask = 1 << NameToLayer("UI");
    auto* block = AddSprite("Test/blocks#green");
    block->gameObject().SetLayer(NameToLayer("UI"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->depth = c.worldDepth;
        ui->depth = c.uiDepth;
        ui->clearFlags = c.uiClear;
        const Bitmap screen = DrawWorld();
        EXPECT_TRUE(Near(PixelAt(screen, kCx, kCy), c.centre));
        EXPECT_TRUE(Near(PixelAt(screen, 2, 2), c.corner));
    }
}

TEST_F(Cameras, TargetTextureReceivesTheCameraInsteadOfTheScreen) {
    Camera* screenCamera = AddCamera();
    screenCamera->backgroundColor = {1, 0, 0, 1};
    Camera* camera = AddCamera();
    // Drawn after the screen camera, so if it reached the screen its blue would cover the red
    // corner checked below.
    camera->depth = 1;
    camera->orthographicSize = 0.1f;  // 20 pixels tall: 100 pixels a unit again
    camera->backgroundColor = {0, 0, 1, 0.5f};
    camera->targetTexture = std::make_shared<RenderTexture>(40, 20);
    // Centred on column 25 of the texture, the block covers columns 15 to 35, leaving 12 to the
    // background.
    AddSprite("Test/blocks#white", {0.05f, 0});

    // Draws this one camera at once, without a whole frame.
    camera->Render();
    const Bitmap now = camera->targetTexture->ReadPixels();
    ASSERT_EQ(now.width, 40);
    ASSERT_EQ(now.height, 20);
    EXPECT_TRUE(Near(now.At(2, 2), kBlue));
    // Near compares only red, green and blue, so alpha needs its own check: 0.5 * 255 = 127.5,
    // stored as 128.
    EXPECT_EQ(now.At(2, 2).a, 128) << "the background's alpha is written, not blended";
    EXPECT_TRUE(Near(now.At(30, 10), kWhite));
    EXPECT_TRUE(Near(now.At(12, 10), kBlue)) << "left of the block is the background";

    // Covers columns 5 to 25 of the texture, so column 12 turns green only if the texture is drawn
    // again.
    AddSprite("Test/blocks#green", {-0.05f, 0});
    const Bitmap screen = DrawWorld();
    EXPECT_TRUE(Near(PixelAt(screen, 2, 2), kRed)) << "the screen shows only the screen camera";
    EXPECT_TRUE(Near(camera->targetTexture->ReadPixels().At(12, 10), kGreen))
        << "the frame re-renders the texture camera";
}

TEST_F(Cameras, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = AddCamera();
    // The tag is changed after the camera was added, and this oldest camera must still be passed
    // over.
    untagged->gameObject().SetTag("Untagged");
    Camera* first = AddCamera();
    Camera* second = AddCamera();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Enabling puts the first camera behind the second, so it does not get its place back.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "enable order counts";
}

}  // namespace
}  // namespace render_test
