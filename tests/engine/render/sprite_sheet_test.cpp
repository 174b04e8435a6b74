#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/content/ContentError.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "engine/services/LogCapture.h"

namespace render_test {
namespace {

using SpriteSheets = RenderTest;

TEST_F(SpriteSheets, AtlasSpritesComeInSheetOrderWithTheirRectsAndPivots) {
    const auto all = Sprite::LoadAll("Test/blocks");
    ASSERT_EQ(all.size(), 4u);
    const char* names[] = {"red", "green", "blue", "white"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(all[i]->name(), names[i]);
        EXPECT_EQ(all[i]->path(), std::string("Test/blocks#") + names[i]);
        EXPECT_EQ(all[i]->rect().x, 20 * i);
        EXPECT_EQ(all[i]->rect().w, 20);
    }
    EXPECT_EQ(all[0]->worldSize(), (Vec2{0.2f, 0.2f}));

    const auto quad = Sprite::Load("Test/quad");
    EXPECT_EQ(quad->name(), "quad") << "a sheet path alone gives its first sprite";
    EXPECT_EQ(quad->pivot(), (Vec2{0, 0}));
    EXPECT_EQ(Sprite::Load("Test/blocks#blue"), all[2]) << "loading again gives the same sprite";
    EXPECT_EQ(all[0]->texture(), all[3]->texture()) << "a sheet's sprites share one texture";
}

TEST_F(SpriteSheets, LonePngIsOneCentredSpriteNamedAfterTheFile) {
    const auto plain = Sprite::Load("Test/plain");
    EXPECT_EQ(plain->name(), "plain");
    EXPECT_EQ(plain->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(plain->pixelsPerUnit(), 100);
    EXPECT_EQ(plain->rect().w, 10);
    EXPECT_EQ(Sprite::Load(plain->path()), plain);
}

// Loading reads a picture's header only; the pixels are decoded by the first draw, once.
TEST_F(SpriteSheets, PicturesAreDecodedWhenFirstDrawnAndOnlyThen) {
    AddCamera();
    const auto unseen = Sprite::Load("Test/quad");
    const auto drawn = AddSprite("Test/blocks#red");
    EXPECT_FALSE(drawn->sprite->texture()->decoded());
    EXPECT_EQ(drawn->sprite->texture()->width(), 80) << "the size comes from the header";

    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kRed));
    EXPECT_TRUE(drawn->sprite->texture()->decoded());
    EXPECT_FALSE(unseen->texture()->decoded()) << "a sheet nobody draws stays undecoded";

    SDL_Texture* uploaded = drawn->sprite->texture()->sdl();
    AddSprite("Test/blocks#white", {0.5f, 0});
    DrawWorld();
    EXPECT_EQ(Sprite::Load("Test/blocks#white")->texture()->sdl(), uploaded)
        << "every sprite of the sheet draws from the one upload";
}

// A frame's new pictures decode together, each on its own thread; one broken among them
// costs only itself, and what no camera shows stays undecoded.
TEST_F(SpriteSheets, AFramesNewPicturesDecodeTogether) {
    const auto res = assets.root() / "Resources" / "Bad";
    WritePng(res / "truncated.png", 20, 20, {{{0, 0, 20, 20}, kGreen}});
    std::filesystem::resize_file(res / "truncated.png",
                                 std::filesystem::file_size(res / "truncated.png") - 20);
    AddCamera()->cullingMask = 1;  // the Default layer only
    AddSprite("Test/blocks#red", {-0.5f, 0});
    AddSprite("Test/quad", {0.5f, 0});
    const auto* broken = AddSprite("Bad/truncated");
    auto* hidden = AddSprite("Test/plain");
    hidden->gameObject().SetLayer(5);

    engine::LogCapture log;
    const Bitmap screen = DrawWorld();
    EXPECT_TRUE(Near(PixelAt(screen, kCx - 50, kCy), kRed));
    EXPECT_TRUE(Near(PixelAt(screen, kCx + 80, kCy + 10), kWhite)) << "the quad's bottom right";
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("truncated.png"), std::string::npos) << log.errors()[0];
    EXPECT_TRUE(broken->sprite->texture()->decoded());
    EXPECT_FALSE(hidden->sprite->texture()->decoded());
}

// The build's QOI beside a PNG is what gets drawn, unless the PNG has changed since.
TEST_F(SpriteSheets, AQoiBesideThePngIsDrawnWhileItIsCurrent) {
    const auto res = assets.root() / "Resources" / "Q";
    WritePng(res / "dot.png", 4, 4, {{{0, 0, 4, 4}, kRed}});
    WritePng(res / "old.png", 4, 4, {{{0, 0, 4, 4}, kRed}});
    const std::vector<std::uint8_t> blue = [] {
        std::vector<std::uint8_t> p;
        for (int i = 0; i < 16; ++i) p.insert(p.end(), {0, 0, 255, 255});
        return p;
    }();
    WriteQoi(res / "dot.qoi", 4, 4, blue.data());
    WriteQoi(res / "old.qoi", 4, 4, blue.data());
    std::filesystem::last_write_time(
        res / "old.qoi", std::filesystem::last_write_time(res / "old.png") - std::chrono::hours(1));

    AddCamera();
    AddSprite("Q/dot", {-0.5f, 0});
    AddSprite("Q/old", {0.5f, 0});
    const Bitmap screen = DrawWorld();
    EXPECT_TRUE(Near(PixelAt(screen, kCx - 50, kCy), kBlue)) << "drawn from the QOI";
    EXPECT_TRUE(Near(PixelAt(screen, kCx + 50, kCy), kRed)) << "a stale QOI is passed over";
}

// A picture whose header reads but whose pixels do not: logged once, drawn as nothing.
TEST_F(SpriteSheets, PixelsBrokenPastTheHeaderAreLoggedAtFirstDrawAndSkipped) {
    const auto res = assets.root() / "Resources" / "Bad";
    WritePng(res / "truncated.png", 20, 20, {{{0, 0, 20, 20}, kRed}});
    std::filesystem::resize_file(res / "truncated.png",
                                 std::filesystem::file_size(res / "truncated.png") - 20);
    // A QOI header of 20x20 and no pixels, beside a whole PNG.
    WritePng(res / "headonly.png", 20, 20, {{{0, 0, 20, 20}, kRed}});
    WriteText(res / "headonly.qoi", std::string("qoif\0\0\0\x14\0\0\0\x14\x04\0", 14));
    AddCamera();
    for (const char* name : {"truncated", "headonly"}) {
        SCOPED_TRACE(name);
        const auto* r = AddSprite(std::string("Bad/") + name);
        EXPECT_EQ(r->sprite->rect().w, 20);

        engine::LogCapture log;
        DrawWorld();
        DrawWorld();
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(name), std::string::npos) << log.errors()[0];
        EXPECT_EQ(r->sprite->texture()->sdl(), nullptr);
        Destroy(&r->gameObject());
        runtime.Frame();
    }
}

// Each broken case must name the file at fault and what is wrong with it.
TEST_F(SpriteSheets, BrokenSheetsNameTheFileAndTheFault) {
    const auto res = assets.root() / "Resources" / "Bad";
    WritePng(res / "img.png", 20, 20, {});
    WriteText(res / "syntax.atlas.json", "{\"image\": \"img.png\",\n  \"sprites\": [ }");
    WriteText(res / "outside.atlas.json", R"({"image": "img.png", "pixelsPerUnit": 100,
        "sprites": [{"name": "big", "rect": [10, 10, 20, 20], "pivot": [0.5, 0.5]}]})");
    WriteText(res / "noimage.atlas.json", R"({"image": "gone.png", "pixelsPerUnit": 100,
        "sprites": [{"name": "a", "rect": [0, 0, 1, 1], "pivot": [0.5, 0.5]}]})");
    WriteText(res / "escape.atlas.json", R"({"image": "../../secret.png", "pixelsPerUnit": 100,
        "sprites": [{"name": "a", "rect": [0, 0, 1, 1], "pivot": [0.5, 0.5]}]})");
    WriteText(res / "corrupt.png", "not a png");

    const struct {
        const char* path;
        std::vector<std::string> mentions;
    } cases[] = {
        {"Nowhere/sheet#a", {"Resources/Nowhere/sheet.atlas.json", "no such sprite sheet"}},
        {"Test/blocks#purple", {"blocks.atlas.json", "Test/blocks", "'purple'"}},
        {"Bad/syntax#a", {"syntax.atlas.json", "line 2"}},
        {"Bad/outside#big", {"outside.atlas.json", "'big'", "not inside the 20x20 image"}},
        {"Bad/noimage#a", {"noimage.atlas.json", "Resources/Bad/gone.png", "no such image"}},
        {"Bad/escape#a", {"escape.atlas.json", "beside the atlas"}},
        {"Bad/corrupt", {"corrupt.png", "cannot read the image"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Sprite::Load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            for (const auto& m : c.mentions)
                EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace render_test
