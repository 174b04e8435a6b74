#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>

#include "RenderFixture.h"
#include "engine/content/ContentError.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureCuts.h"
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
    EXPECT_NE(all[0]->texture(), all[3]->texture()) << "each sprite is a picture of its own";
    EXPECT_EQ(all[3]->texture()->width(), 20);
}

TEST_F(SpriteSheets, LonePngIsOneCentredSpriteNamedAfterTheFile) {
    const auto plain = Sprite::Load("Test/plain");
    EXPECT_EQ(plain->name(), "plain");
    EXPECT_EQ(plain->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(plain->pixelsPerUnit(), 100);
    EXPECT_EQ(plain->rect().w, 10);
    EXPECT_EQ(Sprite::Load(plain->path()), plain);
}

// Loading reads a picture's header only; the pixels of a sprite are decoded by its first
// draw, once, and only if it is in view.
TEST_F(SpriteSheets, OnlyTheSpritesDrawnAreDecodedAndOnce) {
    AddCamera();
    const auto unseen = Sprite::Load("Test/quad");
    const auto sibling = Sprite::Load("Test/blocks#blue");
    const auto drawn = AddSprite("Test/blocks#red");
    const auto* away = AddSprite("Test/blocks#green", {1.2f, 0});  // just past the right edge
    // Its corner reaches into view once turned.
    auto* turned = AddSprite("Test/blocks#white", {1.1f, 0});
    turned->transform().SetLocalRotation(45);
    EXPECT_FALSE(drawn->sprite->texture()->decoded());

    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kRed));
    EXPECT_TRUE(drawn->sprite->texture()->decoded());
    EXPECT_FALSE(unseen->texture()->decoded()) << "a sheet nobody draws stays undecoded";
    EXPECT_FALSE(sibling->texture()->decoded()) << "so does a sprite of a drawn sheet not drawn";
    EXPECT_FALSE(away->sprite->texture()->decoded()) << "and one out of view";
    EXPECT_TRUE(turned->sprite->texture()->decoded());

    SDL_Texture* uploaded = drawn->sprite->texture()->sdl();
    DrawWorld();
    EXPECT_EQ(drawn->sprite->texture()->sdl(), uploaded) << "decoded once";
}

// Pictures that go undrawn for a couple of seconds (a scene left while a template or a clip
// still holds their sprites) give their pixels back, and come back when drawn again.
TEST_F(SpriteSheets, PicturesUndrawnForAWhileAreFreedAndComeBackWhenDrawn) {
    AddCamera();
    auto* shown = AddSprite("Test/blocks#red");
    auto* hidden = AddSprite("Test/blocks#blue", {0.5f, 0});
    DrawWorld();
    ASSERT_TRUE(hidden->sprite->texture()->decoded());

    hidden->SetEnabled(false);
    for (int frame = 0; frame < 60; ++frame) DrawWorld();
    EXPECT_TRUE(hidden->sprite->texture()->decoded()) << "a second is not a while";
    for (int frame = 0; frame < 120; ++frame) DrawWorld();
    EXPECT_FALSE(hidden->sprite->texture()->decoded());
    EXPECT_TRUE(shown->sprite->texture()->decoded()) << "drawn all along";

    hidden->SetEnabled(true);
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx + 50, kCy), kBlue));
}

// During a camera move into a scene change, what leaves the screen (a card closed, ground
// panned past) gives its pixels back within a few frames; what stays drawn keeps them.
TEST_F(SpriteSheets, WhileLevelsAreHeldWhatLeavesTheScreenIsFreedAtOnce) {
    AddCamera();
    auto* shown = AddSprite("Test/blocks#red");
    auto* closed = AddSprite("Test/blocks#blue", {0.5f, 0});
    DrawWorld();
    runtime.render().HoldPictureLevels();
    closed->SetEnabled(false);
    for (int frame = 0; frame < 5; ++frame) DrawWorld();
    EXPECT_FALSE(closed->sprite->texture()->decoded());
    EXPECT_TRUE(shown->sprite->texture()->decoded()) << "drawn all along";

    closed->SetEnabled(true);
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx + 50, kCy), kBlue)) << "drawn again, decoded again";
}

// An advert over the whole screen: the world under it is not drawn and gives its pictures
// back as the cover comes, and shows again from the frame after the cover goes, so a scene
// left from under it never decodes again.
TEST_F(SpriteSheets, UnderACoverTheWorldIsNotDrawnAndGivesItsPicturesBack) {
    AddCamera();
    auto* shop = AddSprite("Test/blocks#red");
    DrawWorld();
    runtime.render().HoldPictureLevels();

    runtime.render().AddCover();
    EXPECT_FALSE(shop->sprite->texture()->decoded()) << "given back before the cover draws";
    EXPECT_TRUE(runtime.render().pictureLevelsHeld()) << "a zoom under the cover stays held";
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kBlack)) << "frame " << frame;
    EXPECT_FALSE(shop->sprite->texture()->decoded());

    runtime.render().RemoveCover();
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kBlack)) << "the frame the cover goes";
    EXPECT_FALSE(shop->sprite->texture()->decoded());
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kRed)) << "the next frame";
}

// Leaving a scene frees its pictures at once, even those a template or a clip still holds,
// so the next scene's first frame does not decode on top of them.
TEST_F(SpriteSheets, ASceneLeftGivesItsPicturesBackAtOnce) {
    WriteText(assets.root() / "scenes" / "Next.scene.json", R"({"objects": []})");
    AddCamera();
    const auto held = AddSprite("Test/blocks#red")->sprite;
    DrawWorld();
    ASSERT_TRUE(held->texture()->decoded());

    runtime.LoadScene("Next");
    runtime.Frame();
    EXPECT_FALSE(held->texture()->decoded());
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

// Writes the build's cut of `png`'s picture `index` at `level`: one colour all over.
void WriteCut(const std::filesystem::path& png, int index, PictureLevel level, int w, int h,
              SDL_Color c) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    const auto file = CutFile(png, index, level);
    std::filesystem::create_directories(file.parent_path());
    WriteQoi(file, w, h, pixels.data());
}

// A red 40x40 PNG whose full-size cut is green and every smaller cut blue, so the screen
// tells which one is drawn; stamped as the build stamps them.
void WriteGreenAtFullSize(const std::filesystem::path& png) {
    WritePng(png, 40, 40, {{{0, 0, 40, 40}, kRed}});
    for (const PictureLevel level : kPictureLevels)
        WriteCut(png, 0, level, level.Side(40), level.Side(40),
                 level == kFullLevel ? kGreen : kBlue);
    WriteCutStamp(png);
}

// The smallest rectangle of `within` (screen pixels from the top left) holding every pixel
// that is not black: where a sprite was drawn.
SDL_Rect DrawnIn(const Bitmap& screen, SDL_Rect within) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = within.y; y < within.y + within.h; ++y)
        for (int x = within.x; x < within.x + within.w; ++x)
            if (!Near(screen.At(x, y), kBlack, 8)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Drawn at half its size, a sprite comes from the build's half-size cut, at the same place
// and size as the art scaled down.
TEST_F(SpriteSheets, TheCutForTheScaleDrawnIsUsed) {
    const auto png = assets.root() / "Resources" / "Q" / "cut.png";
    WriteGreenAtFullSize(png);
    AddCamera({}, 1);  // 50 screen pixels a unit: half size
    const auto* cut = AddSprite("Q/cut", {-1, 0});
    const Bitmap screen = DrawWorld();

    EXPECT_TRUE(Near(PixelAt(screen, kCx - 50, kCy), kBlue)) << "drawn from the half-size cut";
    EXPECT_EQ(cut->sprite->texture()->level(), (PictureLevel{1, 2}));
    const SDL_Rect fromCut = DrawnIn(screen, {0, 0, kCx, kHeight});
    EXPECT_EQ((std::vector<int>{fromCut.x, fromCut.y, fromCut.w, fromCut.h}),
              (std::vector<int>{kCx - 60, kCy - 10, 20, 20}));
}

// Whether the cuts are of the picture is told by their stamp of its content, never by the
// files' times; cuts that are not of it are passed over for the whole PNG, with one warning
// naming it, drawn at the same place and size.
TEST_F(SpriteSheets, CutsAreUsedWhileTheirStampMatchesThePicture) {
    const auto res = assets.root() / "Resources" / "Q";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& png)> after;
        bool fromCut;
    } cases[] = {
        {"touched",
         [](const auto& png) {
             std::filesystem::last_write_time(
                 png, std::filesystem::last_write_time(png) + std::chrono::hours(1));
         },
         true},
        {"older",
         [](const auto& png) {
             std::filesystem::last_write_time(
                 png, std::filesystem::last_write_time(png) - std::chrono::hours(1));
         },
         true},
        {"redrawn",
         [](const auto& png) {
             WritePng(png, 40, 40, {{{0, 0, 40, 40}, kWhite}});
         },
         false},
        {"unstamped", [](const auto& png) { std::filesystem::remove(CutStampFile(png)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = res / (std::string(c.name) + ".png");
        WriteGreenAtFullSize(png);
        c.after(png);
        Camera* camera = AddCamera({}, 1);
        const auto* r = AddSprite(std::string("Q/") + c.name);
        engine::LogCapture log;
        const Bitmap screen = DrawWorld();
        const SDL_Color whole = std::string(c.name) == "redrawn" ? kWhite : kRed;
        EXPECT_TRUE(Near(PixelAt(screen, kCx, kCy), c.fromCut ? kBlue : whole));
        EXPECT_EQ(r->sprite->texture()->level(), (c.fromCut ? PictureLevel{1, 2} : kFullLevel));
        const SDL_Rect drawn = DrawnIn(screen, {0, 0, 2 * kCx, kHeight});
        EXPECT_EQ((std::vector<int>{drawn.x, drawn.y, drawn.w, drawn.h}),
                  (std::vector<int>{kCx - 10, kCy - 10, 20, 20}));
        DrawWorld();
        const auto texts = log.texts();
        const auto warned = std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(png.string()) != std::string::npos;
        });
        EXPECT_EQ(warned, c.fromCut ? 0 : 1) << ::testing::PrintToString(texts);
        Destroy(&r->gameObject());
        Destroy(&camera->gameObject());
        runtime.Frame();
    }
}

// The installed game ships a picture's cuts without its PNG: the stamp gives its size, and
// it draws from its cuts; a stamp without the size names itself.
TEST_F(SpriteSheets, WithoutItsPngAPictureDrawsFromItsCuts) {
    const auto res = assets.root() / "Resources" / "Q";
    WriteGreenAtFullSize(res / "shipped.png");
    std::filesystem::remove(res / "shipped.png");
    AddCamera({}, 1);
    const auto* r = AddSprite("Q/shipped");
    engine::LogCapture log;
    const Bitmap screen = DrawWorld();
    EXPECT_TRUE(Near(PixelAt(screen, kCx, kCy), kBlue));
    EXPECT_EQ(r->sprite->rect().w, 40);
    EXPECT_EQ(r->sprite->texture()->level(), (PictureLevel{1, 2}));
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());

    WriteGreenAtFullSize(res / "sizeless.png");
    std::filesystem::remove(res / "sizeless.png");
    WriteText(CutStampFile(res / "sizeless.png"), "crc32 00000000 bytes 1\n");
    try {
        Sprite::Load("Q/sizeless");
        ADD_FAILURE() << "a stamp without a size was taken";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("sizeless.cuts/stamp"), std::string::npos) << e.what();
    }
}

// Content that lacks the level a sprite is drawn at (a page ships fewer) gives the next finer
// cut it holds, and the whole PNG past the finest.
TEST_F(SpriteSheets, ALevelMissingFromTheContentComesFromTheNextFinerCut) {
    const auto res = assets.root() / "Resources" / "Q";
    const struct {
        const char* name;
        std::vector<PictureLevel> removed;
        PictureLevel drawn;
        SDL_Color colour;
    } cases[] = {
        {"all", {}, {1, 2}, kBlue},
        {"nohalf", {{1, 2}}, {2, 3}, kBlue},
        {"onlyfull", {{1, 2}, {2, 3}, {3, 4}}, kFullLevel, kGreen},
        {"none", {{1, 2}, {2, 3}, {3, 4}, kFullLevel}, kFullLevel, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = res / (std::string(c.name) + ".png");
        WriteGreenAtFullSize(png);
        for (const PictureLevel level : c.removed)
            std::filesystem::remove_all(CutFile(png, 0, level).parent_path());
        Camera* camera = AddCamera({}, 1);  // half size
        const auto* r = AddSprite(std::string("Q/") + c.name);
        const Bitmap screen = DrawWorld();
        EXPECT_TRUE(Near(PixelAt(screen, kCx, kCy), c.colour));
        EXPECT_EQ(r->sprite->texture()->level(), c.drawn);
        const SDL_Rect drawn = DrawnIn(screen, {0, 0, 2 * kCx, kHeight});
        EXPECT_EQ((std::vector<int>{drawn.x, drawn.y, drawn.w, drawn.h}),
                  (std::vector<int>{kCx - 10, kCy - 10, 20, 20}));
        Destroy(&r->gameObject());
        Destroy(&camera->gameObject());
        runtime.Frame();
    }
}

// A sprite drawn scaled across the screen's corner shows each part where it belongs, out to
// the edge pixels.
TEST_F(SpriteSheets, AScaledSpriteAcrossTheEdgesDrawsInPlace) {
    AddCamera({}, 0.25f);                    // 200 screen pixels a unit: twice the art
    AddSprite("Test/quad", {-0.6f, -0.1f});  // pivot bottom left: x -20..60, y -10..70 from the top
    const Bitmap screen = DrawWorld();
    const struct {
        int x, y;
        SDL_Color colour;
    } points[] = {{0, 0, kRed},     {15, 25, kRed},   {59, 0, kGreen},  {0, 69, kBlue},
                  {59, 69, kWhite}, {25, 35, kWhite}, {61, 10, kBlack}, {10, 71, kBlack}};
    for (const auto& p : points)
        EXPECT_TRUE(Near(screen.At(p.x, p.y), p.colour, 8)) << p.x << ", " << p.y;
}

// A picture drawn far larger than the cut it holds is decoded finer for the next frame; a
// bounce a little larger keeps the cut it has.
TEST_F(SpriteSheets, DrawnMuchLargerAPictureIsDecodedFinerForTheNextFrame) {
    const auto png = assets.root() / "Resources" / "Q" / "zoom.png";
    WriteGreenAtFullSize(png);
    Camera* camera = AddCamera({}, 1);
    const auto* r = AddSprite("Q/zoom");
    const Texture& texture = *r->sprite->texture();
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kBlue));
    SDL_Texture* half = texture.sdl();

    camera->orthographicSize = 0.9f;  // drawn at 0.56
    DrawWorld();
    DrawWorld();
    EXPECT_EQ(texture.sdl(), half) << "a little larger keeps its cut";

    camera->orthographicSize = 0.5f;  // drawn at full size
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kBlue)) << "this frame, the cut it has";
    EXPECT_EQ(texture.level(), (PictureLevel{1, 2}));
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kGreen)) << "the next, the finer one";
    EXPECT_EQ(texture.level(), kFullLevel);
}

// A camera move that ends in a scene change holds the pictures' levels: drawn larger, they
// keep the cut they have until the scene is left.
TEST_F(SpriteSheets, WhileLevelsAreHeldAZoomDecodesNothingFiner) {
    const auto png = assets.root() / "Resources" / "Q" / "held.png";
    WriteGreenAtFullSize(png);
    Camera* camera = AddCamera({}, 1);
    const auto* r = AddSprite("Q/held");
    DrawWorld();
    runtime.render().HoldPictureLevels();
    camera->orthographicSize = 0.5f;  // drawn at full size
    DrawWorld();
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), kCx, kCy), kBlue));
    EXPECT_EQ(r->sprite->texture()->level(), (PictureLevel{1, 2}));

    const auto scene = assets.root() / "Empty.scene.json";
    WriteText(scene, R"({"objects": []})");
    runtime.LoadSceneFileNow(scene);
    EXPECT_FALSE(runtime.render().pictureLevelsHeld()) << "the next scene zooms as it likes";
}

// A picture whose header reads but whose pixels do not: logged once, drawn as nothing.
TEST_F(SpriteSheets, PixelsBrokenPastTheHeaderAreLoggedAtFirstDrawAndSkipped) {
    const auto res = assets.root() / "Resources" / "Bad";
    WritePng(res / "truncated.png", 20, 20, {{{0, 0, 20, 20}, kRed}});
    std::filesystem::resize_file(res / "truncated.png",
                                 std::filesystem::file_size(res / "truncated.png") - 20);
    // Cuts beside whole 20x20 PNGs: a QOI header of 20x20 and no pixels; a header claiming
    // 16384x16384 and the end marker (22 bytes); a cut of many colours cut short after 40 bytes.
    const std::string endMarker("\0\0\0\0\0\0\0\x01", 8);
    const std::map<std::string, std::string> cuts{
        {"headonly", std::string("qoif\0\0\0\x14\0\0\0\x14\x04\0", 14)},
        {"huge", std::string("qoif\0\0\x40\0\0\0\x40\0\x04\0", 14) + endMarker}};
    for (const auto& [name, bytes] : cuts) {
        WritePng(res / (name + ".png"), 20, 20, {{{0, 0, 20, 20}, kRed}});
        WriteText(CutFile(res / (name + ".png"), 0, kFullLevel), bytes);
        WriteCutStamp(res / (name + ".png"));
    }
    WritePng(res / "short.png", 20, 20, {{{0, 0, 20, 20}, kRed}});
    std::vector<std::uint8_t> noise;
    for (int i = 0; i < 20 * 20; ++i)
        noise.insert(noise.end(),
                     {std::uint8_t(i * 37), std::uint8_t(i * 11), std::uint8_t(i), 255});
    const auto shortCut = CutFile(res / "short.png", 0, kFullLevel);
    std::filesystem::create_directories(shortCut.parent_path());
    WriteQoi(shortCut, 20, 20, noise.data());
    std::filesystem::resize_file(shortCut, 40);
    WriteCutStamp(res / "short.png");
    AddCamera();
    for (const char* name : {"truncated", "headonly", "huge", "short"}) {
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

// A window grown from 960x540 to 1920x1080 shows the stage's art at full size: its pictures
// are decoded again from the full-size cut.
TEST_F(SpriteSheets, AGrownWindowDecodesItsPicturesAgainAtItsScale) {
    const auto png = assets.root() / "Resources" / "Q" / "grow.png";
    WriteGreenAtFullSize(png);
    SDL_SetWindowSize(runtime.render().window(), 960, 540);
    runtime.Frame();
    AddCamera({}, 5.4f);  // the stages' camera: the art at its size on a 1080-pixel screen
    const auto* r = AddSprite("Q/grow");
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), 480, 270), kBlue));
    EXPECT_EQ(r->sprite->texture()->level(), (PictureLevel{1, 2}));

    SDL_SetWindowSize(runtime.render().window(), 1920, 1080);
    runtime.Frame();
    EXPECT_TRUE(Near(PixelAt(DrawWorld(), 960, 540), kGreen));
    EXPECT_EQ(r->sprite->texture()->level(), kFullLevel);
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
    // Corners near the int limit, which wrap round into the image when added in int.
    for (const auto& [name, rect] :
         std::map<std::string, std::string>{{"xwrap", "[2147483000, 2, 700, 176]"},
                                            {"ywrap", "[2, 2147483000, 10, 700]"},
                                            {"toolong", "[4294967297, 0, 1, 1]"}})
        WriteText(
            res / (name + ".atlas.json"),
            R"({"image": "img.png", "pixelsPerUnit": 100, "sprites": [{"name": "a", "rect": )" +
                rect + R"(, "pivot": [0.5, 0.5]}]})");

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
        {"Bad/xwrap#a", {"xwrap.atlas.json", "'a'", "not inside the 20x20 image"}},
        {"Bad/ywrap#a", {"ywrap.atlas.json", "'a'", "not inside the 20x20 image"}},
        {"Bad/toolong#a", {"toolong.atlas.json", "'a'", "in whole pixels"}},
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
