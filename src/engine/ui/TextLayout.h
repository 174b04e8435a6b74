#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class HorizontalAlign { Left, Center, Right };

// A stretch of text (bytes [begin, end)) drawn in one font.
struct TextRun {
    std::size_t begin, end;
    TTF_Font* font;
};

// Splits UTF-8 text into runs, each character in the first of `fonts` that has a glyph for
// it. Spaces, digits, punctuation and combining marks stay in the run they follow when its
// font has them, so a Thai phrase is shaped as one run. Characters no font has fall back
// to the run they are in (or the first font). Malformed bytes read as U+FFFD.
std::vector<TextRun> SplitRuns(std::string_view text, const std::vector<TTF_Font*>& fonts);

// Draws UTF-8 text in white on transparent pixels (ARGB8888), one run per font, lines
// broken at '\n' and wrapped to maxWidth pixels (0: never wrapped) at spaces, between CJK
// characters, or, for a word too long for a line, between characters. Each line is aligned
// within the block, which is as wide as its longest line. Null when there is nothing to draw.
Surface RenderTextBlock(std::string_view text, const std::vector<TTF_Font*>& fonts, int maxWidth,
                        HorizontalAlign align);

}  // namespace engine
