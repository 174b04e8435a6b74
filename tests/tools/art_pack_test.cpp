/*
 * Runs the picture pipeline on small lists and SVGs written to a temporary folder, then reads back
 * the files it produced. A list goes through PackSheet or RenderLoneSprites, and the resulting PNG
 * is compared with its cuts, the separate pictures stored for each rectangle and level. Further
 * tests cover the averaging behind the smaller cuts, the choice of pictures to install, and lists
 * that must be refused with an error naming the entry. One test looks at the real build output
 * instead and needs the built assets to be there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/ArtBuild.h"
#include "art/PictureCutter.h"
#include "art/Rasterise.h"
#include "art/ShippedPictures.h"
#include "engine/content/ContentError.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureCuts.h"
#include "support/TempDir.h"

// The picture pipeline of icecream-tool: packing a sheet.json, building a sprites.json, and
// the errors of broken lists.

namespace art_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Beside a built PNG, its cuts: each of `rects` alone, the same pixels at full size, and at
// every smaller level a picture of that level's size.
::testing::AssertionResult CutsMatch(const fs::path& png, const std::vector<SDL_Rect>& rects) {
    // The PNG is the reference: cuts are judged against the pixels in it, so this finds cuts that
    // disagree with their sheet, not a sheet that was drawn wrong.
    const engine::Bitmap sheet = art::ReadPng(png);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SDL_Rect& r = rects[i];
        for (const engine::PictureLevel level : engine::kPictureLevels) {
            // A cut is found by its position in `rects`, so the rectangles must come in the order
            // in which the cuts were written.
            const fs::path file = engine::CutFile(png, static_cast<int>(i), level);
            const engine::DecodedImage cut = engine::DecodeImage(file);
            if (cut.size.width != level.Side(r.w) || cut.size.height != level.Side(r.h))
                return ::testing::AssertionFailure()
                       << file << " is " << cut.size.width << "x" << cut.size.height;
            // Smaller levels are averaged and have no pixels in the sheet to equal, so only their
            // size is checked.
            if (level != engine::kFullLevel) continue;
            // Rows of a cut follow each other without gaps, while those of the sheet are
            // sheet.width apart, at 4 bytes a pixel. For a rect at (2, 3) in a sheet 20 wide, row
            // 0 starts at byte (3 * 20 + 2) * 4 = 248.
            for (int y = 0; y < r.h; ++y)
                if (!std::equal(
                        cut.pixels.get() + std::ptrdiff_t(y) * r.w * 4,
                        cut.pixels.get() + std::ptrdiff_t(y + 1) * r.w * 4,
                        sheet.pixels.begin() + (std::ptrdiff_t(r.y + y) * sheet.width + r.x) * 4))
                    return ::testing::AssertionFailure() << file << ": row " << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// Keeps the order of the atlas, which is the numbering CutsMatch relies on.
std::vector<SDL_Rect> AtlasRects(const fs::path& atlasFile) {
    nlohmann::json atlas;
    std::ifstream(atlasFile) >> atlas;
    std::vector<SDL_Rect> rects;
    for (const auto& s : atlas["sprites"])
        rects.push_back({s["rect"][0], s["rect"][1], s["rect"][2], s["rect"][3]});
    return rects;
}

// A WxH rectangle filled with @FILL@ (or a fixed colour).
std::string Box(const std::string& w, const std::string& h, const std::string& fill = "@FILL@") {
    // Sizes are passed as text, so "@W@" makes a template whose width comes from the list's
    // params. The rect fills the whole picture, which lets a test read the colour at any pixel.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\"><rect width=\"100%\" height=\"100%\" fill=\"" + fill + "\"/></svg>\n";
}

class ArtPipeline : public ::testing::Test {
protected:
    // Takes a path relative to the art folder and replaces a file that is already there; the lone
    // sprite test uses this to shorten its list between two builds.
    fs::path Write(const fs::path& relative, const std::string& text) {
        const fs::path file = root() / relative;
        fs::create_directories(file.parent_path());
        WriteBytes(file, text);
        return file;
    }
    // The art folder is a subfolder of the temporary one, which leaves room for outputs, and for
    // an SVG that lies outside the art.
    fs::path root() const { return dir.path() / "art"; }
    // For a sheet, `out` is a path without extension, to which ".png" and ".atlas.json" are added.
    // For lone sprites it is the folder that receives the PNGs.
    art::ArtBuild Build(const fs::path& list) const {
        return {list, root(), dir.path() / "out" / "Sheet", dir.path() / "work",
                dir.path() / "work.d"};
    }

    TempDir dir;
};

TEST_F(ArtPipeline, PacksASheetInListOrderWithPaddingPivotsAndParams) {
    // The list below gives sizes both as numbers and as strings (8 and "8"), and both must fill
    // the placeholders. Paths in it start at the list's own folder, so three steps up from
    // sheets/T/Sheet reach the art root.
    Write("common/box.svg", Box("@W@", "@H@"));
    Write("sheets/T/Sheet/wide.svg", Box("60", "10", "#0000ff"));
    const fs::path list = Write("sheets/T/Sheet/sheet.json", R"({"sprites": [
        {"name": "small", "svg": "../../../common/box.svg",
         "params": {"W": 8, "H": "8", "FILL": "#ff0000"}},
        {"name": "tall", "svg": "../../../common/box.svg", "pivot": [0.25, 0],
         "params": {"W": "12", "H": 40, "FILL": "#00ff00"}},
        {"name": "wide", "svg": "wide.svg", "pivot": [0.5, 0.2]}]})");
    const art::ArtBuild build = Build(list);
    art::PackSheet(build);

    nlohmann::json atlas;
    std::ifstream(dir.path() / "out" / "Sheet.atlas.json") >> atlas;
    EXPECT_EQ(atlas["image"], "Sheet.png");
    EXPECT_EQ(atlas["pixelsPerUnit"], 100);
    const engine::Bitmap sheet = art::ReadPng(dir.path() / "out" / "Sheet.png");
    EXPECT_TRUE(CutsMatch(dir.path() / "out" / "Sheet.png",
                          AtlasRects(dir.path() / "out" / "Sheet.atlas.json")));

    // In list order. "small" gives no pivot and must get the centre, 0.5 and 0.5.
    const struct {
        const char* name;
        int w, h;
        double px, py;
        std::uint8_t r, g, b;
    } expected[] = {{"small", 8, 8, 0.5, 0.5, 255, 0, 0},
                    {"tall", 12, 40, 0.25, 0, 0, 255, 0},
                    {"wide", 60, 10, 0.5, 0.2, 0, 0, 255}};
    const auto& sprites = atlas["sprites"];
    // Stops here on a wrong count, because the loop indexes `expected` by the sprite's position.
    ASSERT_EQ(sprites.size(), std::size(expected));
    std::vector<SDL_Rect> rects;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        const auto& s = sprites[i];
        EXPECT_EQ(s["name"], e.name);
        EXPECT_EQ(s["pivot"], nlohmann::json({e.px, e.py}));
        const SDL_Rect r{s["rect"][0], s["rect"][1], s["rect"][2], s["rect"][3]};
        EXPECT_EQ(r.w, e.w);
        EXPECT_EQ(r.h, e.h);
        // The 2 pixels of padding are also due along the edges of the sheet, not just between
        // sprites.
        EXPECT_GE(r.x, 2);
        EXPECT_GE(r.y, 2);
        EXPECT_LE(r.x + r.w + 2, sheet.width);
        EXPECT_LE(r.y + r.h + 2, sheet.height);
        // Each sprite has one flat colour, so its middle pixel is enough to tell whether the right
        // picture landed in this rectangle.
        const SDL_Color c = sheet.At(r.x + r.w / 2, r.y + r.h / 2);
        EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.a}), (std::vector<int>{e.r, e.g, e.b, 255}));
        rects.push_back(r);
    }
    // At least 2 transparent pixels between any two sprites, and nothing outside them.
    for (std::size_t a = 0; a < rects.size(); ++a)
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const SDL_Rect &p = rects[a], &q = rects[b];
            // A gap in one direction is enough. With p at x 2 and 8 wide, q may start at x 12,
            // since 2 + 8 + 2 = 12; at x 11 the two must be apart vertically or be in the opposite
            // order.
            EXPECT_TRUE(p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y ||
                        q.y + q.h + 2 <= p.y)
                << a << " and " << b << " are closer than 2 px";
        }
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // SDL_PointInRect leaves out the right and bottom edges, so the column at r.x + r.w
            // already counts as padding and must be transparent.
            const SDL_Point point{x, y};
            const bool inSprite = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& r) {
                return SDL_PointInRect(&point, &r);
            });
            if (!inSprite) {
                // An ASSERT, so a badly packed sheet reports its first stray pixel and not
                // thousands.
                ASSERT_EQ(sheet.At(x, y).a, 0) << "padding at " << x << ", " << y;
            }
        }
    }

    // The build system learns every input, so editing any of them rebuilds the sheet.
    const std::string deps = ReadBytes(build.depfile);
    for (const char* input :
         {"sheets/T/Sheet/sheet.json", "common/box.svg", "sheets/T/Sheet/wide.svg"})
        EXPECT_THAT(deps, HasSubstr((root() / input).string())) << deps;
}

TEST_F(ArtPipeline, LoneSpritesBecomeOnePngEachAndDroppedOnesGo) {
    Write("sprites/Splash/box.svg", Box("@W@", "6"));
    const fs::path list = Write("sprites/Splash/sprites.json", R"({"sprites": [
        {"name": "00", "svg": "box.svg", "params": {"W": 4, "FILL": "red"}},
        {"name": "01", "svg": "box.svg", "params": {"W": 5, "FILL": "blue"}}]})");
    art::ArtBuild build = Build(list);
    // Replaces the sheet path from Build with a folder, as each entry here gets a file of its own.
    build.out = dir.path() / "out" / "Splash";
    art::RenderLoneSprites(build);
    EXPECT_EQ(art::ReadPng(build.out / "01.png").width, 5);
    // A lone picture has a single cut covering all of it: 5 wide from its W parameter and 6 high
    // from the SVG.
    EXPECT_TRUE(CutsMatch(build.out / "01.png", {{0, 0, 5, 6}}));

    Write("sprites/Splash/sprites.json", R"({"sprites": [
        {"name": "00", "svg": "box.svg", "params": {"W": 4, "FILL": "red"}}]})");
    // Builds again into the same folder, so the files of "01" from the first run are there to be
    // removed.
    art::RenderLoneSprites(build);
    EXPECT_TRUE(fs::exists(build.out / "00.png"));
    EXPECT_FALSE(fs::exists(build.out / "01.png")) << "a dropped entry's picture stays behind";
    EXPECT_FALSE(fs::exists(build.out / "01.cuts"));
}

// A smaller cut averages the art by area, weighting colours by their alpha: a transparent
// neighbour thins an edge but darkens it not.
TEST(PictureCutter, AveragesByAreaWithoutDarkeningEdges) {
    using P = std::array<std::uint8_t, 4>;
    const P red{255, 0, 0, 255}, clear{0, 0, 0, 0}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // At the edge the alpha is (255 + 0 + 255 + 0) / 4 = 127.5, about 128, while red stays 255
    // because the clear pixels carry no weight; a plain average would halve it. The corner has 255
    // / 4 = 63.75, about 64. In the checker all four pixels are opaque, so the colours average to
    // 127.5 and alpha stays 255.
    const struct {
        const char* name;
        std::array<P, 4> twoByTwo;  // rows from the top
        P half;                     // the one pixel at half size
    } cases[] = {
        {"flat", {red, red, red, red}, red},
        {"an edge", {red, clear, red, clear}, {255, 0, 0, 128}},
        {"a corner", {red, clear, clear, clear}, {255, 0, 0, 64}},
        {"a checker", {white, black, black, white}, {128, 128, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Bitmap picture(2, 2);
        // Pixel i takes the 4 bytes from i * 4, row after row from the top.
        for (int i = 0; i < 4; ++i) std::copy_n(c.twoByTwo[i].begin(), 4, &picture.pixels[i * 4]);
        const engine::Bitmap half = art::Resampled(picture, {0, 0, 2, 2}, 1, 1);
        const SDL_Color got = half.At(0, 0);
        // A tolerance of 1 allows the halves above to be rounded either way.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR((std::array<int, 4>{got.r, got.g, got.b, got.a})[k], c.half[k], 1) << k;
    }
}

// What the game draws: every picture the build made from assets/art, as its cuts. (The
// engine sandbox's few pictures come straight from rsvg-convert, PNG only.)
TEST(BuiltArt, EveryPictureHasItsCuts) {
    const fs::path built = fs::path(ICECREAM_BUILT_ASSETS) / "Resources";
    // Counts the pictures compared, since a folder without any would otherwise pass unnoticed.
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        // Only the name of the folder directly holding the PNG is looked at, so a picture in a
        // subfolder of Sandbox would still be checked.
        if (entry.path().extension() != ".png" ||
            entry.path().parent_path().filename() == "Sandbox")
            continue;
        SCOPED_TRACE(entry.path().string());
        fs::path atlas = entry.path();
        atlas.replace_extension(".atlas.json");
        // A PNG with an atlas beside it is a sheet with one cut for each sprite; without one, the
        // whole picture is its only cut.
        if (fs::exists(atlas)) {
            EXPECT_TRUE(CutsMatch(entry.path(), AtlasRects(atlas)));
        } else {
            const engine::Bitmap whole = art::ReadPng(entry.path());
            EXPECT_TRUE(CutsMatch(entry.path(), {{0, 0, whole.width, whole.height}}));
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no built pictures under " << built;
}

// Installed, a picture is its cuts: only the PNGs without cuts ship, and cuts that are not
// of their PNG stop the install, naming it.
TEST(ShippedPictures, OnlyPngsWithoutCutsShipAndStaleCutsAreRefused) {
    const TempDir dir;
    const engine::Bitmap pixels(8, 6);
    // Saves the same blank 8 by 6 picture wherever it is asked to, with cuts beside it only if
    // `cut` is set.
    auto picture = [&](const fs::path& relative, bool cut) {
        const fs::path png = dir.path() / relative;
        fs::create_directories(png.parent_path());
        pixels.SavePNG(png);
        if (cut) art::WriteCuts(pixels, {{0, 0, 8, 6}}, png);
        return png;
    };
    picture("Resources/Image/sheet.png", true);
    picture("Resources/Sandbox/ball.png", false);
    picture("Resources/Image/Lone/cone.png", true);
    // The paths come back relative to the folder that was searched, and the two pictures with cuts
    // are left out.
    EXPECT_EQ(art::PicturesToShip(dir.path()),
              (std::vector<fs::path>{"Resources/Sandbox/ball.png"}));
    // The stamp holds the size of the PNG the cuts were made from. Without a stamp the fallback
    // size is used, so the test fails on a comparison and does not throw.
    EXPECT_EQ(engine::CutStampSize(engine::CutStampFile(dir.path() / "Resources/Image/sheet.png"))
                  .value_or(engine::ImageSize{}).width,
              8);

    const fs::path redrawn = dir.path() / "Resources/Image/Lone/cone.png";
    // Overwrites the PNG but not its cuts, which were made for a height of 6. One row more is
    // enough to make them stale.
    engine::Bitmap(8, 7).SavePNG(redrawn);
    // Written as a try block because the message is checked as well as the throw: it must name the
    // redrawn picture and must not name the sheet, whose cuts still fit.
    try {
        art::PicturesToShip(dir.path());
        ADD_FAILURE() << "stale cuts were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(redrawn.string()));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("sheet.png")));
    }
}

struct BrokenList {
    const char* name;
    const char* list;  // the text of sheets/B/Sheet/sheet.json (or sprites.json)
    bool lone;
    std::vector<std::string> mentions;  // besides the list's file name
};
// GoogleTest finds this by the type's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BrokenList& c, std::ostream* os) { *os << c.name; }

// Builds on ArtPipeline, so each broken list gets a temporary folder of its own and finds no
// output from another case.
class BrokenLists : public ArtPipeline, public ::testing::WithParamInterface<BrokenList> {};

TEST_P(BrokenLists, FailNamingTheFileAndTheEntryAndBuildNothing) {
    const BrokenList& c = GetParam();
    Write("sheets/B/Sheet/box.svg", Box("@W@", "4"));
    Write("sheets/B/Sheet/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"");
    // A valid SVG that really exists, so the case pointing to it can fail only for leaving the art
    // folder, not for a missing file.
    WriteBytes(dir.path() / "outside.svg", Box("4", "4", "red"));  // beside the art folder
    const fs::path list =
        Write(c.lone ? "sheets/B/Sheet/sprites.json" : "sheets/B/Sheet/sheet.json", c.list);
    const art::ArtBuild build = Build(list);
    try {
        c.lone ? art::RenderLoneSprites(build) : art::PackSheet(build);
        // Reached only if no exception was thrown. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "built";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(list.string()));
        for (const auto& m : c.mentions) EXPECT_THAT(e.what(), HasSubstr(m));
    }
    // The output folder itself must be absent: a refused list may not leave even part of a sheet
    // behind.
    EXPECT_FALSE(fs::exists(dir.path() / "out"));
}

// The expected texts also fix the order of the checks. In UnknownKey and NameTwice sprite 0 gives
// no FILL for box.svg, yet the error must name sprite 1, so keys and names are checked through the
// whole list before any placeholder is filled. Parameter names are matched by case: "w" does not
// fill @W@. A pivot is accepted in a sheet but is an unknown key in a list of lone sprites.
INSTANTIATE_TEST_SUITE_P(
    ArtPipeline, BrokenLists,
    ::testing::Values(
        BrokenList{
            "BadJson", R"({"sprites": [{"name": "a", "svg": "box.svg",}]})", false, {"line 1"}},
        BrokenList{"MissingSvg",
                   R"({"sprites": [{"name": "a", "svg": "gone.svg"}]})",
                   false,
                   {"sprite 0 ('a')", "no SVG file", "gone.svg"}},
        BrokenList{"UnknownKey",
                   R"({"sprites": [{"name": "a", "svg": "box.svg", "params": {"W": 1}},
                                   {"name": "b", "svg": "box.svg", "pivots": [0, 0]}]})",
                   false,
                   {"sprite 1 ('b')", "unknown key \"pivots\""}},
        BrokenList{
            "UnknownTopKey", R"({"sprites": [], "sprite": []})", false, {"unknown key \"sprite\""}},
        BrokenList{"PathLeavingTheArt",
                   R"({"sprites": [{"name": "a", "svg": "../../../../outside.svg"}]})",
                   false,
                   {"sprite 0 ('a')", "leaves the art folder"}},
        BrokenList{"AbsolutePath",
                   R"({"sprites": [{"name": "a", "svg": "/etc/x.svg"}]})",
                   false,
                   {"sprite 0 ('a')", "leaves the art folder"}},
        BrokenList{"PlaceholderWithoutParam",
                   R"({"sprites": [{"name": "a", "svg": "box.svg", "params": {"w": 4}}]})",
                   false,
                   {"sprite 0 ('a')", "@W@"}},
        BrokenList{"NameTwice",
                   R"({"sprites": [{"name": "a", "svg": "box.svg", "params": {"W": 4}},
                                   {"name": "a", "svg": "box.svg", "params": {"W": 4}}]})",
                   false,
                   {"sprite 1 ('a')", "used twice"}},
        BrokenList{"SvgRasteriserRejects",
                   R"({"sprites": [{"name": "a", "svg": "broken.svg"}]})",
                   false,
                   {"sprite 0 ('a')", "rsvg-convert"}},
        BrokenList{"PivotOnALoneSprite",
                   R"({"sprites": [{"name": "a", "svg": "box.svg", "pivot": [0, 0]}]})",
                   true,
                   {"sprite 0 ('a')", "unknown key \"pivot\""}},
        BrokenList{"LoneNameWithAFolder",
                   R"({"sprites": [{"name": "../a", "svg": "box.svg", "params": {"W": 4}}]})",
                   true,
                   {"sprite 0 ('../a')", "plain file name"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace art_test
