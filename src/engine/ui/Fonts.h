#pragma once

#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "engine/services/SystemLanguage.h"

namespace engine {

// The fonts UI text is drawn with, opened on first use (start-up stays quick). A list of
// fonts in fallback order covers the game's languages: Noto Sans CJK (Latin, Cyrillic,
// Vietnamese, Hangul, kana, Han) first, then Loma for Thai. Each face is opened once and
// resized for each text: FreeType and HarfBuzz keep over a megabyte of a CJK face's tables
// per open font.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Chooses the Han glyph forms of the language's region (Japanese, Simplified or
    // Traditional Chinese); Korean forms otherwise.
    void SetLanguage(SystemLanguage language);
    // Changes whenever SetLanguage changes the fonts, so rendered text knows to redo itself.
    int generation() const { return generation_; }

    // The fallback list at a pixel size, good until the next call asks for another size or
    // the language changes. Throws std::runtime_error naming the file and its Debian package
    // when a font file is missing.
    const std::vector<TTF_Font*>& At(int pixelSize);

private:
    struct Face;
    struct OpenFont {
        TTF_Font* font;
        int pixelSize;
    };
    static const Face kCjk[];
    static const Face kThai;

    TTF_Font* Sized(const Face& face, int pixelSize);

    int cjkIndex_;
    int generation_ = 0;
    bool ttfStarted_ = false;
    std::map<const Face*, OpenFont> open_;
    std::vector<TTF_Font*> list_;
};

}  // namespace engine
