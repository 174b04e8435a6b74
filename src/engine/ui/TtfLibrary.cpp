/*
 * Loads SDL_ttf at run time and hands out its functions as a table of pointers. Ttf keeps the
 * result of a single Load, error text included, so a failed load is remembered and not tried
 * again. Load reports failure through that text and Ttf turns it into the exception.
 */
#include "engine/ui/TtfLibrary.h"

#include <stdexcept>
#include <string>

#include "engine/services/SystemLibrary.h"

namespace engine {
namespace {

// SDL_ttf's name for every 2.x release.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

struct Loaded {
    TtfLibrary functions{};
    std::string error;  // empty when loaded
};

Loaded Load() {
    Loaded loaded;
    SystemLibrary library(kLibrary);
    TtfLibrary& f = loaded.functions;
    library.Resolve("TTF_Init", f.Init)
        .Resolve("TTF_Quit", f.Quit)
        .Resolve("TTF_OpenFontIndex", f.OpenFontIndex)
        .Resolve("TTF_CloseFont", f.CloseFont)
        .Resolve("TTF_SetFontSize", f.SetFontSize)
        .Resolve("TTF_FontAscent", f.FontAscent)
        .Resolve("TTF_FontDescent", f.FontDescent)
        .Resolve("TTF_FontLineSkip", f.FontLineSkip)
        .Resolve("TTF_GlyphIsProvided32", f.GlyphIsProvided32)
        .Resolve("TTF_SizeUTF8", f.SizeUTF8)
        .Resolve("TTF_RenderUTF8_Blended", f.RenderUTF8_Blended);
    library.CloseUnlessComplete();
    loaded.error = library.error();
    return loaded;
}

}  // namespace

const TtfLibrary& Ttf() {
    // A local static is initialised once, even when several threads make the first call together.
    static const Loaded loaded = Load();
    if (!loaded.error.empty()) throw std::runtime_error("UI text: " + loaded.error);
    return loaded.functions;
}

}  // namespace engine
