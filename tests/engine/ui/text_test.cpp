/*
 * Checks text from the choice of font down to the pixels on screen. Some tests set up a Text
 * component, draw and count the lit pixels in a region; others call SplitRuns and RenderTextBlock
 * directly and look at the fonts or the surface they get. Fonts come from the runtime's UI by
 * size, and setting a language there comes before asking for them. Results are held against
 * thresholds or against each other, not against stored pictures, so small differences in rendering
 * do no harm.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TtfLibrary.h"

using namespace engine;
using ui_test::UiTest;

namespace {

struct Sample {
    SystemLanguage language;
    const char* text;
};

// "Settings" in each of the game's languages.
const Sample kSamples[] = {
    {SystemLanguage::Korean, "설정"},
    {SystemLanguage::English, "Settings"},
    {SystemLanguage::Indonesian, "Pengaturan"},
    {SystemLanguage::Vietnamese, "Cài đặt"},
    {SystemLanguage::ChineseTraditional, "設定"},
    {SystemLanguage::ChineseSimplified, "设置"},
    {SystemLanguage::Spanish, "Ajustes"},
    {SystemLanguage::Portuguese, "Configurações"},
    {SystemLanguage::Thai, "การตั้งค่า"},
    {SystemLanguage::Japanese, "設定"},
    {SystemLanguage::German, "Einstellungen"},
    {SystemLanguage::French, "Paramètres"},
    {SystemLanguage::Russian, "Настройки"},
};

// The length includes the terminating zero, because the constructor below finds the end of the
// converted text by it. Naming the byte order in UTF-32LE keeps a byte order mark out of the
// result. The buffer belongs to the caller and is freed with SDL_free once copied.
std::u32string Utf32(const std::string& utf8) {
    char* raw = SDL_iconv_string("UTF-32LE", "UTF-8", utf8.c_str(), utf8.size() + 1);
    std::u32string out(reinterpret_cast<const char32_t*>(raw));
    SDL_free(raw);
    return out;
}

std::string Utf8(const std::u32string& utf32) {
    // The length is in bytes, 4 for each character, and again takes the terminator along.
    char* raw = SDL_iconv_string("UTF-8", "UTF-32LE", reinterpret_cast<const char*>(utf32.c_str()),
                                 (utf32.size() + 1) * sizeof(char32_t));
    std::string out(raw);
    SDL_free(raw);
    return out;
}

// Counts the pixels that are not black, whatever their alpha. The background is black, so on an
// otherwise empty screen this is what the text drew.
int LitPixels(const std::vector<Uint32>& pixels) {
    int lit = 0;
    for (Uint32 p : pixels) lit += (p & 0x00FFFFFF) != 0;
    return lit;
}

// Two null surfaces are equal, a null and a real one are not. Rows are compared one by one over w
// * 4 bytes, since the pitch can be larger and the padding holds no picture. Both surfaces must
// have 4 bytes per pixel.
bool SamePicture(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b) return a == b;
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

constexpr char32_t kNoSuchGlyph = 0x10FFFD;  // private use: in none of the fonts

}  // namespace

class TextDrawing : public UiTest {
protected:
    // Makes a new canvas on each call, so labels from earlier calls stay on screen until they are
    // switched off.
    Text* Label(const std::string& text, Rect box, int fontSize = 60) {
        auto* go = MakeBox("Label", *MakeCanvas(), box);
        auto* t = go->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->color = Color::White();
        return t;
    }
};

TEST_F(TextDrawing, EveryLanguageDrawsVisibleText) {
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.text);
        runtime.ui().fonts().SetLanguage(s.language);
        auto* label = Label(s.text, {100, 100, 1000, 200});
        Draw();
        EXPECT_GT(LitPixels(PixelsIn({100, 100, 1000, 200})), 200);
        // The next language is counted in the same region, so this label must be out of the way or
        // its pixels would count too.
        label->gameObject().SetActive(false);
    }
}

TEST_F(TextDrawing, EveryCharacterHasAGlyphInItsRunsFont) {
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.text);
        runtime.ui().fonts().SetLanguage(s.language);
        const auto& fonts = runtime.ui().fonts().At(40);
        const std::string text = s.text;
        // A run is a byte range of the UTF-8 text, with end excluded, and the font chosen for it.
        // Its characters are looked up one by one in that font, not just in any of the fonts.
        for (const TextRun& run : SplitRuns(text, fonts))
            for (char32_t c : Utf32(text.substr(run.begin, run.end - run.begin)))
                EXPECT_TRUE(Ttf().GlyphIsProvided32(run.font, c))
                    << "U+" << std::hex << uint32_t(c);
    }
}

TEST_F(TextDrawing, ThaiAndHangulAreNotMissingGlyphBoxes) {
    const auto& fonts = runtime.ui().fonts().At(40);
    // The comparison below rests on this: if a font had a glyph for the character, the second
    // picture would not show missing glyphs.
    for (TTF_Font* f : fonts) ASSERT_FALSE(Ttf().GlyphIsProvided32(f, kNoSuchGlyph));
    for (const char* sample : {"การตั้งค่า", "설정"}) {
        SCOPED_TRACE(sample);
        // As many missing characters as the sample has, so that a mere difference in length is not
        // what tells the pictures apart.
        const std::string boxes = Utf8(std::u32string(Utf32(sample).size(), kNoSuchGlyph));
        Surface text = RenderTextBlock(sample, fonts, 0, HorizontalAlign::Left);
        Surface missing = RenderTextBlock(boxes, fonts, 0, HorizontalAlign::Left);
        ASSERT_TRUE(text);
        EXPECT_FALSE(SamePicture(text.get(), missing.get()));
    }
}

TEST_F(TextDrawing, LongTextWrapsWithinTheWidth) {
    struct Case {
        const char* text;
        int width;
    };
    // Japanese and Thai are written without spaces between words, so breaking only at spaces would
    // leave one line wider than 300.
    const Case cases[] = {
        {"Serve the ice cream before the customer leaves the shop", 300},
        {"お客さんが帰る前にアイスクリームを出してください", 300},
        {"การตั้งค่าการตั้งค่าการตั้งค่าการตั้งค่าการตั้งค่า", 300},  // no spaces to break at
        {"손님이 떠나기 전에 아이스크림을 주세요", 300},
    };
    const auto& fonts = runtime.ui().fonts().At(40);
    // A width of 0 means no wrapping, so this is the height of a single line.
    const int lineHeight = RenderTextBlock("Ag", fonts, 0, HorizontalAlign::Left)->h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Surface wrapped = RenderTextBlock(c.text, fonts, c.width, HorizontalAlign::Left);
        ASSERT_TRUE(wrapped);
        EXPECT_LE(wrapped->w, c.width);
        EXPECT_GE(wrapped->h, 2 * lineHeight);
        // The same text without a limit is too wide and less than two lines high, which shows that
        // it was the width that broke it above.
        Surface single = RenderTextBlock(c.text, fonts, 0, HorizontalAlign::Left);
        EXPECT_GT(single->w, c.width);
        EXPECT_LT(single->h, 2 * lineHeight);
    }
}

TEST_F(TextDrawing, AlignmentPlacesTheTextInTheRect) {
    struct Case {
        TextAnchor alignment;
        bool right, top;  // which half of the rect holds the text
    };
    const Case cases[] = {{TextAnchor::UpperLeft, false, true},
                          {TextAnchor::UpperRight, true, true},
                          {TextAnchor::LowerLeft, false, false},
                          {TextAnchor::LowerRight, true, false}};
    auto* label = Label("Hi", {0, 0, 800, 400});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        Draw();
        // The text is short enough to stay clear of the middle both ways, so the half it does not
        // belong to must be fully black. As y counts upwards, the region from 200 to 400 is the
        // top half.
        const int leftHalf = LitPixels(PixelsIn({0, 0, 400, 400}));
        const int rightHalf = LitPixels(PixelsIn({400, 0, 400, 400}));
        const int bottomHalf = LitPixels(PixelsIn({0, 0, 800, 200}));
        const int topHalf = LitPixels(PixelsIn({0, 200, 800, 200}));
        EXPECT_GT(c.right ? rightHalf : leftHalf, 0);
        EXPECT_EQ(c.right ? leftHalf : rightHalf, 0);
        EXPECT_GT(c.top ? topHalf : bottomHalf, 0);
        EXPECT_EQ(c.top ? bottomHalf : topHalf, 0);
    }
}

// The fonts are shared between sizes: each label must still be laid out at its own.
TEST_F(TextDrawing, LabelsOfTwoSizesKeepTheirOwnSize) {
    // Counts the rows with at least one lit pixel, which measures the height of the letters. The
    // pixels lie row after row, box.w to each.
    auto litRows = [&](SDL_Rect box) {
        const std::vector<Uint32> pixels = PixelsIn(box);
        int rows = 0;
        for (int y = 0; y < box.h; ++y)
            rows += std::any_of(pixels.begin() + y * box.w, pixels.begin() + (y + 1) * box.w,
                                [](Uint32 p) { return (p & 0x00FFFFFF) != 0; });
        return rows;
    };
    auto* small = Label("Hb", {0, 0, 600, 300}, 50);
    Label("Hb", {0, 400, 600, 300}, 100);
    Draw();
    const int smallRows = litRows({0, 0, 600, 300}), bigRows = litRows({0, 400, 600, 300});
    // Twice the font size should give twice the height, give or take a fifth of the small one for
    // rounding: 40 rows would allow 72 to 88.
    EXPECT_NEAR(bigRows, 2 * smallRows, smallRows / 5);

    // The same letters in another order are just as high but force a new layout. If the size of
    // the big label were still set on the shared font, the row count would come out near double.
    small->text = "bH";  // laid out again after the big one
    Draw();
    EXPECT_EQ(litRows({0, 0, 600, 300}), smallRows);
    EXPECT_EQ(litRows({0, 400, 600, 300}), bigRows);
}

TEST_F(TextDrawing, ChangesShowOnTheNextDraw) {
    auto* label = Label("Hello", {0, 0, 800, 200});
    Draw();
    const int hello = LitPixels(PixelsIn({0, 0, 800, 200}));
    EXPECT_GT(hello, 0);
    EXPECT_EQ(PixelAt(0, 0), (ui_test::Rgba{0, 0, 0, 255}));

    label->text = "Hello, world";
    Draw();
    EXPECT_GT(LitPixels(PixelsIn({0, 0, 800, 200})), hello);

    label->color = {1, 0, 0, 1};
    Draw();
    // The mask keeps green and blue, which must be zero in each pixel, soft glyph edges included.
    for (Uint32 p : PixelsIn({0, 0, 800, 200})) ASSERT_EQ(p & 0x0000FFFF, 0u) << "only red is left";

    label->text.clear();
    // Empty text must take the old picture away, not leave the last one standing.
    Draw();
    EXPECT_EQ(LitPixels(PixelsIn({0, 0, 800, 200})), 0);
}
