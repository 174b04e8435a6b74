#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/services/SystemLanguage.h"

namespace engine {

// The fonts UI text is drawn with, opened on first use (start-up stays quick). A list of
// fonts in fallback order covers the game's languages: Noto Sans CJK (Latin, Cyrillic,
// Vietnamese, Hangul, kana, Han) first, then Loma for Thai.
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

    // The fallback list at a pixel size. Throws std::runtime_error naming the file and its
    // Debian package when a font file is missing.
    const std::vector<TTF_Font*>& At(int pixelSize);

private:
    struct Face;
    TTF_Font* Open(const Face& face, int pixelSize);

    int cjkIndex_;
    int generation_ = 0;
    bool ttfStarted_ = false;
    std::map<std::pair<const Face*, int>, TTF_Font*> open_;  // by face and pixel size
    std::map<int, std::vector<TTF_Font*>> lists_;            // by pixel size
};

}  // namespace engine
