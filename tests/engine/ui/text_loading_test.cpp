// SDL_ttf is loaded when text is first laid out, and a library that cannot be loaded costs
// the labels, not the game. Each case runs in a fresh child process: a library is loaded
// once per process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "UiTestSupport.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Text.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"

namespace {

// Set in the environment of a child process. Without it the TextLoadingChild tests skip
// themselves.
constexpr const char* kChildMarker = "ICECREAM_TEXT_LOADING_CHILD";

// Searches the list of mapped files that Linux keeps for the process. Part of a file name is
// enough, so version suffixes do not matter. If the list cannot be opened, the answer is false.
bool Mapped(const char* library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// Success of the run is not enough, since gtest also exits with 0 when a test was skipped; the OK
// line proves that the named test really ran.
void ExpectChildPassed(const ChildRun& run, const std::string& test) {
    EXPECT_TRUE(run.Succeeded()) << run.output;
    EXPECT_NE(run.output.find("[       OK ] TextLoadingChild." + test), std::string::npos)
        << run.output;
}

}  // namespace

TEST(TextLoading, TheFirstLabelLoadsSdlTtf) {
    ExpectChildPassed(
        RunThisBinary("TextLoadingChild.FirstLabel", {std::string(kChildMarker) + "=1"}),
        "FirstLabel");
}

TEST(TextLoading, ASdlTtfThatCannotLoadIsLoggedAndTheGameGoesOn) {
    TempDir libraries;
    // The loader searches LD_LIBRARY_PATH before the system directories, so it meets this file
    // first and fails even where the real library is installed. It reads the variable at process
    // start, which is why a child is needed.
    WriteBytes(libraries / "libSDL2_ttf-2.0.so.0", "not a shared library");
    ExpectChildPassed(RunThisBinary("TextLoadingChild.BrokenLibrary",
                                    {std::string(kChildMarker) + "=1",
                                     "LD_LIBRARY_PATH=" + libraries.path().string()}),
                      "BrokenLibrary");
}

// The children run only under the tests above.
class TextLoadingChild : public ui_test::UiTest {
protected:
    void SetUp() override {
        if (!std::getenv(kChildMarker)) GTEST_SKIP() << "runs as a child of another test";
    }
    engine::Text* Label(engine::GameObject& canvas) {
        auto* t = MakeBox("Label", canvas, {100, 100, 1000, 200})->AddComponent<engine::Text>();
        t->text = "안녕! Hello";
        t->fontSize = 60;
        t->color = engine::Color::White();
        return t;
    }
};

TEST_F(TextLoadingChild, FirstLabel) {
    engine::GameObject* canvas = MakeCanvas();
    MakeBox("Panel", *canvas, {0, 0, 400, 400});
    Draw();
    EXPECT_FALSE(Mapped("libSDL2_ttf")) << "a screen without text loads SDL_ttf";
    // FreeType, which SDL_ttf uses to render glyphs, must not come in by another way either.
    EXPECT_FALSE(Mapped("libfreetype"));

    Label(*canvas);
    Draw();
    EXPECT_TRUE(Mapped("libSDL2_ttf"));
    // The mask below drops the alpha byte, so only pixels that are not black count as drawn text.
    const auto pixels = PixelsIn({100, 100, 1000, 200});
    EXPECT_GT(
        std::count_if(pixels.begin(), pixels.end(), [](Uint32 p) { return (p & 0xFFFFFF) != 0; }),
        200);
}

TEST_F(TextLoadingChild, BrokenLibrary) {
    engine::LogCapture log;
    Label(*MakeCanvas());
    // Two draws meet the same failure, and the log must still hold one error after both.
    Draw();
    Draw();
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 1u) << "logged once, not every frame";
    EXPECT_NE(errors[0].find("Label: text could not be drawn"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("libSDL2_ttf-2.0.so.0"), std::string::npos) << errors[0];
}
