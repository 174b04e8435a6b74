/*
 * Runs frames through a Runtime and checks what leaves the renderer: a screenshot file, PNG bytes,
 * sizes after a resize, and textures that outlive their engine. Decoded images pass through Rgba
 * before SurfacePixel reads them, so the checks do not depend on the format the decoder picked.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/services/Screen.h"

namespace render_test {
namespace {

using RenderFrames = RenderTest;

// Takes ownership of decoded and frees it once converted. A failed load comes out as an empty
// pointer, since SDL_FreeSurface accepts null, so callers must test the result before reading
// pixels.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Rgba(SDL_Surface* decoded) {
    SDL_Surface* rgba =
        decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    return {rgba, SDL_FreeSurface};
}

// The surface must come from Rgba: RGBA32 fixes the byte order as R, G, B, A on any machine. Rows
// are stepped by pitch because they may be padded.
SDL_Color SurfacePixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(RenderFrames, ScreenshotIsWrittenAtPresentAndDecodes) {
    Camera* camera = AddCamera();
    camera->backgroundColor = {0, 0, 1, 1};
    AddSprite("Test/blocks#red");
    const auto file = assets.root() / "shot.png";
    runtime.render().RequestScreenshot(file);
    runtime.Frame();

    auto shot = Rgba(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);
    EXPECT_TRUE(Near(SurfacePixel(shot.get(), kCx, kCy), kRed));
    EXPECT_TRUE(Near(SurfacePixel(shot.get(), 1, 1), kBlue));

    std::filesystem::remove(file);
    runtime.Frame();
    EXPECT_FALSE(std::filesystem::exists(file)) << "one request, one screenshot";
}

TEST_F(RenderFrames, EncodedPngDecodesToTheSamePixels) {
    AddCamera()->backgroundColor = {0, 1, 0, 1};
    AddSprite("Test/quad", {-0.2f, -0.2f});
    const Bitmap screen = DrawWorld();
    const auto png = screen.EncodePNG();
    // SDL_RWFromConstMem does not copy, so png must outlive the decode; the final 1 makes
    // IMG_Load_RW close the stream.
    auto decoded =
        Rgba(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    ASSERT_TRUE(decoded) << IMG_GetError();
    ASSERT_EQ(decoded->w, screen.width);
    for (int y = 0; y < screen.height; y += 7)
        for (int x = 0; x < screen.width; x += 7)
            ASSERT_TRUE(Near(SurfacePixel(decoded.get(), x, y), screen.At(x, y))) << x << "," << y;
}

TEST_F(RenderFrames, ResizeReachesScreenCamerasAndReadBack) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    Camera* camera = AddCamera();
    SDL_SetWindowSize(runtime.render().window(), 300, 120);
    runtime.Frame();
    EXPECT_EQ(runtime.render().width(), 300);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 120);
    // The camera predates the resize, so a centre of 150, 60 shows that it follows the new 300x120
    // size.
    const Vec3 centre = camera->WorldToScreenPoint({});
    EXPECT_FLOAT_EQ(centre.x, 150);
    EXPECT_FLOAT_EQ(centre.y, 60);
    AddSprite("Test/blocks#white");
    const Bitmap screen = DrawWorld();
    EXPECT_EQ(screen.width, 300);
    EXPECT_TRUE(Near(PixelAt(screen, 150, 60), kWhite));
}

TEST(RenderLifetime, SpritesKeptAfterTheEngineStopsAreReleasedSafely) {
    TestAssets assets;
    std::shared_ptr<Sprite> kept;
    std::shared_ptr<RenderTexture> target;
    {
        Runtime runtime(Options(assets.root()));
        kept = Sprite::Load("Test/blocks#red");
        target = std::make_shared<RenderTexture>(8, 8);
    }
    EXPECT_EQ(kept->texture()->sdl(), nullptr);
    EXPECT_EQ(target->sdl(), nullptr);
    Runtime again(Options(assets.root()));
    // While kept is alive its address cannot be reused, so differing pointers prove a fresh
    // sprite.
    EXPECT_NE(Sprite::Load("Test/blocks#red"), kept) << "a new engine loads its own textures";
}

}  // namespace
}  // namespace render_test
