// SDL_ttf is linked into the page's program: a page loads no libraries at run time.
#include "engine/ui/TtfLibrary.h"

namespace engine {

const TtfLibrary& Ttf() {
    static const TtfLibrary linked{TTF_Init,          TTF_Quit,           TTF_OpenFontIndex,
                                   TTF_CloseFont,     TTF_SetFontSize,    TTF_FontAscent,
                                   TTF_FontDescent,   TTF_FontLineSkip,   TTF_GlyphIsProvided32,
                                   TTF_SizeUTF8,      TTF_RenderUTF8_Blended};
    return linked;
}

}  // namespace engine
