#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// SDL_mixer's name for every 2.x release.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary functions{};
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
    // Kept open for the life of the program: the device's thread runs its code. Bound
    // lazily: resolving every function of its decoders' libraries up front takes longer than
    // the rest of start-up, and a missing library still fails here.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        loaded.error = std::string("cannot load ") + kLibrary + ": " + (reason ? reason : "");
        return loaded;
    }
    MixerLibrary& f = loaded.functions;
    std::string& e = loaded.error;
    const bool all =
        Resolve(library, "Mix_Init", f.Init, e) & Resolve(library, "Mix_Quit", f.Quit, e) &
        Resolve(library, "Mix_OpenAudio", f.OpenAudio, e) &
        Resolve(library, "Mix_CloseAudio", f.CloseAudio, e) &
        Resolve(library, "Mix_QuerySpec", f.QuerySpec, e) &
        Resolve(library, "Mix_AllocateChannels", f.AllocateChannels, e) &
        Resolve(library, "Mix_LoadMUS", f.LoadMUS, e) &
        Resolve(library, "Mix_FreeMusic", f.FreeMusic, e) &
        Resolve(library, "Mix_MusicDuration", f.MusicDuration, e) &
        Resolve(library, "Mix_LoadWAV_RW", f.LoadWAV_RW, e) &
        Resolve(library, "Mix_FreeChunk", f.FreeChunk, e) &
        Resolve(library, "Mix_PlayChannel", f.PlayChannel, e) &
        Resolve(library, "Mix_HaltChannel", f.HaltChannel, e) &
        Resolve(library, "Mix_Playing", f.Playing, e) &
        Resolve(library, "Mix_Volume", f.Volume, e) & Resolve(library, "Mix_Pause", f.Pause, e) &
        Resolve(library, "Mix_Resume", f.Resume, e) &
        Resolve(library, "Mix_PlayMusic", f.PlayMusic, e) &
        Resolve(library, "Mix_HaltMusic", f.HaltMusic, e) &
        Resolve(library, "Mix_PlayingMusic", f.PlayingMusic, e) &
        Resolve(library, "Mix_VolumeMusic", f.VolumeMusic, e);
    if (!all) dlclose(library);
    return loaded;
}

std::once_flag started;
std::shared_future<Loaded> loading;

}  // namespace

void PreloadMixer() {
    std::call_once(started, [] { loading = std::async(std::launch::async, Load).share(); });
}

const MixerLibrary& Mixer() {
    PreloadMixer();
    const Loaded& loaded = loading.get();
    if (!loaded.error.empty()) throw std::runtime_error("SDL_mixer: " + loaded.error);
    return loaded.functions;
}

}  // namespace engine
