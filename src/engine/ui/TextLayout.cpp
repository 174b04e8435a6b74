/*
 * Turns UTF-8 text into a white picture with an alpha channel, using several fonts. The text is
 * decoded into glyphs that remember their bytes, each glyph gets a font, and paragraphs are
 * wrapped into lines by measured width. The lines are then measured for the size of the block and
 * drawn into it run by run. Fonts must be assigned before anything is measured, because runs are
 * found by comparing the fonts of neighbouring glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/TtfLibrary.h"

namespace engine {

namespace {

// One decoded character and its bytes in the source text; font stays null until AssignFonts.
struct Glyph {
    char32_t code;
    std::size_t begin, length;  // bytes
    TTF_Font* font = nullptr;
};

// Bytes in a UTF-8 sequence by its first byte; 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        // A sequence cut off by the end of the text is malformed too.
        bool valid = length > 0 && i + length <= text.size();
        // Keeps the payload bits of the first byte: for length 3 the mask is 0x7F >> 3 = 0x0F.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (valid) {
            out.push_back({code, i, length});
            i += length;
        } else {
            // Only one byte is skipped, so decoding picks up again at once: the bytes E3 41 give
            // U+FFFD and then 'A'.
            out.push_back({0xFFFD, i, 1});
            ++i;
        }
    }
    return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool IsCombining(char32_t c) {
    // Latin combining accents, and the Thai vowel and tone marks written above or below a
    // consonant.
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E);
}

// Characters any script uses: they need not start a run of their own.
bool IsNeutral(char32_t c) {
    // Setting bit 0x20 folds upper case onto lower case, so one range check covers both.
    const bool asciiNonLetter = c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return asciiNonLetter || IsSpace(c) || IsCombining(c) || (c >= 0x2000 && c <= 0x206F);
}

// Han, kana and CJK punctuation: a line may break before or after any of them.
bool IsCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// CJK marks that never start a line, and those that never end one.
bool NoBreakBefore(char32_t c) {
    constexpr std::u32string_view marks = U"、。，．！？）」』】〉》ー～：；";
    return marks.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    constexpr std::u32string_view marks = U"（「『【〈《";
    return marks.find(c) != std::u32string_view::npos;
}

// Needs at least one font when there are glyphs, as the first is the last resort.
void AssignFonts(std::vector<Glyph>& glyphs, const std::vector<TTF_Font*>& fonts) {
    TTF_Font* current = nullptr;
    for (Glyph& g : glyphs) {
        // Any other character searches from the front of the list, so a letter after a run in a
        // later font returns to the first font that has it.
        if (!(current && IsNeutral(g.code) && Ttf().GlyphIsProvided32(current, g.code))) {
            auto it = std::find_if(fonts.begin(), fonts.end(),
                                   [&](TTF_Font* f) { return Ttf().GlyphIsProvided32(f, g.code); });
            if (it != fonts.end())
                current = *it;
            else if (!current)
                current = fonts.front();
        }
        g.font = current;
    }
}

// Measures and splits ranges of glyphs. It refers to the text and the glyphs without copying them,
// so both must outlive it.
class Layout {
public:
    Layout(std::string_view text, const std::vector<Glyph>& glyphs)
        : text_(text), glyphs_(glyphs) {}

    // Width in pixels of glyphs [a, b), font run by font run.
    int Measure(std::size_t a, std::size_t b) const {
        int total = 0;
        // Whole runs are measured, not single glyphs, so kerning within a run counts. A run that
        // cannot be measured adds nothing.
        ForEachRun(a, b, [&](TTF_Font* font, const std::string& s) {
            int w = 0;
            if (Ttf().SizeUTF8(font, s.c_str(), &w, nullptr) == 0) total += w;
        });
        return total;
    }

    template <class F>
    void ForEachRun(std::size_t a, std::size_t b, F&& f) const {
        while (a < b) {
            std::size_t e = a + 1;
            while (e < b && glyphs_[e].font == glyphs_[a].font) ++e;
            const std::size_t from = glyphs_[a].begin;
            const std::size_t to = glyphs_[e - 1].begin + glyphs_[e - 1].length;
            // The copy ends in a null character, which the c_str() calls in the callbacks need.
            f(glyphs_[a].font, std::string(text_.substr(from, to - from)));
            a = e;
        }
    }

    bool CanBreakBefore(std::size_t i, std::size_t paragraphStart) const {
        if (i <= paragraphStart) return false;
        const char32_t prev = glyphs_[i - 1].code, cur = glyphs_[i].code;
        // Spaces stay with the word before them, and marks with their base character.
        if (IsSpace(cur) || IsCombining(cur)) return false;
        if (IsSpace(prev)) return true;
        // A line may break between 日 and 本, but not between 本 and 。.
        return (IsCjk(prev) || IsCjk(cur)) && !NoBreakBefore(cur) && !NoBreakAfter(prev);
    }

private:
    std::string_view text_;
    const std::vector<Glyph>& glyphs_;
};

struct Line {
    std::size_t begin, end;  // glyphs, trailing spaces left out
};

// Greedy wrapping of glyphs [begin, end), a paragraph without '\n'.
void WrapParagraph(const Layout& layout, const std::vector<Glyph>& glyphs, std::size_t begin,
                   std::size_t end, int maxWidth, std::vector<Line>& lines) {
    // Stops at a, so a range of nothing but spaces becomes empty.
    auto trimmed = [&](std::size_t a, std::size_t b) {
        while (b > a && IsSpace(glyphs[b - 1].code)) --b;
        return b;
    };
    // The end of the character at k with its marks, so that a cut never parts them.
    auto clusterEnd = [&](std::size_t k) {
        ++k;
        while (k < end && IsCombining(glyphs[k].code)) ++k;
        return k;
    };
    std::size_t lineStart = begin, i = begin;
    // With maxWidth 0 the loop is skipped and the paragraph becomes one line.
    while (maxWidth > 0 && i < end) {
        std::size_t wordEnd = i + 1;
        while (wordEnd < end && !layout.CanBreakBefore(wordEnd, begin)) ++wordEnd;
        // Trailing spaces do not count towards the fit; they may hang past the edge.
        const std::size_t coreEnd = trimmed(i, wordEnd);
        // Measured from the start of the line: with 40 pixel words, 10 pixel spaces and a limit of
        // 100, two words take 90 and a third would make 140.
        if (layout.Measure(lineStart, coreEnd) <= maxWidth) {
            i = wordEnd;
            continue;
        }
        if (lineStart < i) {  // the word goes to the next line
            lines.push_back({lineStart, trimmed(lineStart, i)});
            lineStart = i;
            // The same word is tried again, now as the first on its line, so it either fits or is
            // cut below.
            continue;
        }
        // A word too long for a line of its own: cut it between characters.
        std::size_t cut = clusterEnd(i);
        // One character is taken even if it is wider than the line; otherwise the loop would never
        // advance.
        while (cut < coreEnd && layout.Measure(lineStart, clusterEnd(cut)) <= maxWidth)
            cut = clusterEnd(cut);
        // The word is a single character too wide for the line, so it stays whole.
        if (cut >= coreEnd) {
            i = wordEnd;
            continue;
        }
        lines.push_back({lineStart, cut});
        // The rest of the word starts the next line and is tested again, and later words may join
        // it.
        lineStart = i = cut;
    }
    // Pushed even when empty, so a blank line keeps its place in the block.
    lines.push_back({lineStart, trimmed(lineStart, end)});
}

// Glyph coverage of `src` into `dst` at (x, y), keeping the stronger alpha where they meet.
void ComposeMaxAlpha(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        // Rows, and below columns, that fall outside the block are dropped.
        if (dy < 0 || dy >= dst.h) continue;
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + sy * src.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + dy * dst.pitch);
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            // Only the alpha bits are compared: 0x80 over 0x40 leaves 0x80, not their sum, so
            // overlapping edges do not thicken.
            out[dx] = std::max(out[dx] & 0xFF000000u, in[sx] & 0xFF000000u) | 0x00FFFFFFu;
        }
    }
}

}  // namespace

std::vector<TextRun> SplitRuns(std::string_view text, const std::vector<TTF_Font*>& fonts) {
    std::vector<Glyph> glyphs = Decode(text);
    AssignFonts(glyphs, fonts);
    std::vector<TextRun> runs;
    for (const Glyph& g : glyphs) {
        if (!runs.empty() && runs.back().font == g.font)
            runs.back().end = g.begin + g.length;
        else
            runs.push_back({g.begin, g.begin + g.length, g.font});
    }
    return runs;
}

Surface RenderTextBlock(std::string_view text, const std::vector<TTF_Font*>& fonts, int maxWidth,
                        HorizontalAlign align) {
    if (fonts.empty()) throw std::logic_error("no fonts to draw text with");
    std::vector<Glyph> glyphs = Decode(text);
    if (glyphs.empty()) return nullptr;
    AssignFonts(glyphs, fonts);
    const Layout layout(text, glyphs);

    std::vector<Line> lines;
    std::size_t paragraph = 0;
    // Goes one past the last glyph so that the end of the text closes a paragraph as '\n' does:
    // "a\n" makes two lines, the second empty.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i < glyphs.size() && glyphs[i].code != '\n') continue;
        WrapParagraph(layout, glyphs, paragraph, i, maxWidth, lines);
        paragraph = i + 1;
    }

    struct Metrics {
        int width, ascent, height;
    };
    std::vector<Metrics> metrics;
    int blockWidth = 0, blockHeight = 0;
    for (const Line& line : lines) {
        // Starting from the first font gives empty lines a height.
        int ascent = Ttf().FontAscent(fonts.front()), descent = Ttf().FontDescent(fonts.front());
        int skip = Ttf().FontLineSkip(fonts.front());
        for (std::size_t i = line.begin; i < line.end; ++i) {
            ascent = std::max(ascent, Ttf().FontAscent(glyphs[i].font));
            // Descent is negative below the baseline, so the minimum reaches lowest.
            descent = std::min(descent, Ttf().FontDescent(glyphs[i].font));
            skip = std::max(skip, Ttf().FontLineSkip(glyphs[i].font));
        }
        // With ascent 20, descent -6 and skip 24 the line is 26 high, so its glyphs have room.
        const Metrics m{layout.Measure(line.begin, line.end), ascent,
                        std::max(skip, ascent - descent)};
        blockWidth = std::max(blockWidth, m.width);
        blockHeight += m.height;
        metrics.push_back(m);
    }
    // Text of only spaces and line breaks ends here, as trimmed lines have no width.
    if (blockWidth == 0) return nullptr;

    Surface block(
        SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) throw std::runtime_error(std::string("no surface for text: ") + SDL_GetError());
    // Transparent but white, so filtering a scaled picture does not darken the edges of the
    // glyphs.
    SDL_FillRect(block.get(), nullptr, 0x00FFFFFFu);
    int top = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Metrics& m = metrics[n];
        // In a 100 pixel block, a 60 pixel line starts at 0, 20 or 40.
        int x = align == HorizontalAlign::Left     ? 0
                : align == HorizontalAlign::Center ? (blockWidth - m.width) / 2
                                                   : blockWidth - m.width;
        layout.ForEachRun(lines[n].begin, lines[n].end, [&](TTF_Font* font, const std::string& s) {
            int advance = 0;
            Ttf().SizeUTF8(font, s.c_str(), &advance, nullptr);
            Surface run(Ttf().RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255}));
            // ComposeMaxAlpha reads 32-bit pixels with alpha in the top byte.
            if (run && run->format->format != SDL_PIXELFORMAT_ARGB8888)
                run.reset(SDL_ConvertSurfaceFormat(run.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            // Runs share a baseline: in a line of ascent 20, a font of ascent 16 is drawn 4 pixels
            // lower. A run that fails to render leaves a gap of its width.
            if (run) ComposeMaxAlpha(*run, *block, x, top + m.ascent - Ttf().FontAscent(font));
            x += advance;
        });
        top += m.height;
    }
    return block;
}

}  // namespace engine
