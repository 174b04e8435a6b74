#pragma once

#include <SDL_ttf.h>

namespace engine {

// The SDL_ttf functions UI text uses, from the library loaded the first time text is laid
// out, so runs whose scenes have no text (every stage) never load SDL_ttf, FreeType or
// HarfBuzz.
struct TtfLibrary {
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_Quit) Quit;
    decltype(&::TTF_OpenFontIndex) OpenFontIndex;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_SetFontSize) SetFontSize;
    decltype(&::TTF_FontAscent) FontAscent;
    decltype(&::TTF_FontDescent) FontDescent;
    decltype(&::TTF_FontLineSkip) FontLineSkip;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&::TTF_SizeUTF8) SizeUTF8;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// Loads SDL_ttf on the first call. Throws std::runtime_error naming the library and the
// loader's reason when it cannot be loaded, on that call and every later one.
const TtfLibrary& Ttf();

}  // namespace engine
