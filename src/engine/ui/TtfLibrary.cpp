#include "engine/ui/TtfLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// SDL_ttf's name for every 2.x release.
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

struct Loaded {
    TtfLibrary functions{};
    std::string error;  // empty when loaded
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && error.empty()) error = std::string(kLibrary) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Kept open for the life of the program, as the fonts opened through it may be. Bound
    // lazily, as only a few of its libraries' functions are ever called; a missing library
    // still fails here.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        loaded.error = std::string("cannot load ") + kLibrary + ": " + (reason ? reason : "");
        return loaded;
    }
    TtfLibrary& f = loaded.functions;
    std::string& e = loaded.error;
    const bool all = Resolve(library, "TTF_Init", f.Init, e) &
                     Resolve(library, "TTF_Quit", f.Quit, e) &
                     Resolve(library, "TTF_OpenFontIndex", f.OpenFontIndex, e) &
                     Resolve(library, "TTF_CloseFont", f.CloseFont, e) &
                     Resolve(library, "TTF_SetFontSize", f.SetFontSize, e) &
                     Resolve(library, "TTF_FontAscent", f.FontAscent, e) &
                     Resolve(library, "TTF_FontDescent", f.FontDescent, e) &
                     Resolve(library, "TTF_FontLineSkip", f.FontLineSkip, e) &
                     Resolve(library, "TTF_GlyphIsProvided32", f.GlyphIsProvided32, e) &
                     Resolve(library, "TTF_SizeUTF8", f.SizeUTF8, e) &
                     Resolve(library, "TTF_RenderUTF8_Blended", f.RenderUTF8_Blended, e);
    if (!all) dlclose(library);
    return loaded;
}

}  // namespace

const TtfLibrary& Ttf() {
    static const Loaded loaded = Load();
    if (!loaded.error.empty()) throw std::runtime_error("UI text: " + loaded.error);
    return loaded.functions;
}

}  // namespace engine
