/*
 * Draws Image and RawImage components with one small four-colour texture and reads single pixels
 * back from the result. Each test places a box on a fresh canvas, sets the component's fields,
 * calls Draw and compares points inside and outside the picture. Points count y upwards from the
 * bottom, so in a box from y 100 to 300 the top row of the texture is found at 250 and the bottom
 * row at 150.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

using namespace engine;
using ui_test::Rgba;
using ui_test::UiTest;

namespace {
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
}  // namespace

// A 2 x 2 texture: red and green on the top row, blue and white below.
class Images : public UiTest {
protected:
    std::shared_ptr<Texture> Quadrants() {
        // Alpha is the top byte, so 0xFFFF0000 is opaque red. SDL takes rows from the top down:
        // the first two values are the top row.
        const Uint32 pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
        SDL_Texture* t = SDL_CreateTexture(runtime.render().renderer(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, 2, 2);
        // The pitch is the length of one row in bytes: 2 pixels of 4 bytes.
        SDL_UpdateTexture(t, nullptr, pixels, 2 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return std::make_shared<Texture>("", Runtime::Current().render().Adopt(t), 2, 2);
    }
};

TEST_F(Images, ASpriteFillsTheRectTintedByTheColour) {
    auto texture = Quadrants();
    auto* image = MakeBox("Image", *MakeCanvas(), {100, 100, 200, 200})->AddComponent<Image>();
    image->sprite = std::make_shared<Sprite>("", "quads", texture, SDL_Rect{0, 0, 2, 2},
                                             Vec2{0.5f, 0.5f}, 100.0f);
    Draw();
    EXPECT_EQ(PixelAt(150, 250), kRed) << "the texture's top row is drawn at the top";
    EXPECT_EQ(PixelAt(250, 250), kGreen);
    EXPECT_EQ(PixelAt(150, 150), kBlue);
    EXPECT_EQ(PixelAt(250, 150), kWhite);

    // Half-transparent white over the black background gives 255 x 0.5 = 127.5, read back as 128.
    image->color = {1, 1, 1, 0.5f};
    Draw();
    EXPECT_EQ(PixelAt(250, 150), (Rgba{128, 128, 128, 255}));
}

TEST_F(Images, PreserveAspectCentresTheSpriteInTheRect) {
    auto texture = Quadrants();
    auto* image = MakeBox("Image", *MakeCanvas(), {100, 100, 400, 200})->AddComponent<Image>();
    image->sprite = std::make_shared<Sprite>("", "quads", texture, SDL_Rect{0, 0, 2, 2},
                                             Vec2{0.5f, 0.5f}, 100.0f);
    // The square sprite grows to the rect's height, 200, which leaves (400 - 200) / 2 = 100 free
    // on each side: it spans x 200 to 400, and the points below lie just inside and well outside
    // that.
    image->preserveAspect = true;
    Draw();
    EXPECT_EQ(PixelAt(150, 200), kBlack) << "square sprite in a wide rect: bars at the sides";
    EXPECT_EQ(PixelAt(450, 200), kBlack);
    EXPECT_EQ(PixelAt(210, 250), kRed);
    EXPECT_EQ(PixelAt(390, 150), kWhite);
}

TEST_F(Images, RawImageShowsTheUvRectOfItsTexture) {
    struct Case {
        const char* name;
        UvRect uv;
        Rgba left, right;  // across the middle of the image
    };
    // A uv rect is x, y, width and height as fractions of the texture, so y 0.5 with height 0.5 is
    // the upper half. In the right column green meets white halfway up the 20 high box, and row 10
    // is the first one above that line: green on both sides.
    const Case cases[] = {
        {"top half (uv origin bottom-left)", {{0, 0.5f, 1, 0.5f}}, kRed, kGreen},
        {"bottom half", {{0, 0, 1, 0.5f}}, kBlue, kWhite},
        {"right column", {{0.5f, 0, 0.5f, 1}}, kGreen, kGreen},
    };
    auto* raw = MakeBox("Picture", *MakeCanvas(), {0, 0, 200, 20})->AddComponent<RawImage>();
    raw->texture = Quadrants();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raw->uvRect = c.uv;
        Draw();
        EXPECT_EQ(PixelAt(50, 10), c.left);
        EXPECT_EQ(PixelAt(150, 10), c.right);
    }
}
