/*
 * Loads SDL_mixer at run time on a background thread and hands out its functions as a table of
 * pointers. PreloadMixer starts the work once; Mixer starts it if need be, waits for the result
 * and returns the table or throws.
 */
#include "engine/audio/MixerLibrary.h"

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/services/SystemLibrary.h"

namespace engine {
namespace {

// SDL_mixer's name for every 2.x release.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Carries a failure as text, which Mixer turns into a fresh exception on each call.
struct Loaded {
    MixerLibrary functions{};
    std::string error;  // empty when loaded
};

Loaded Load() {
    Loaded loaded;
    SystemLibrary library(kLibrary);
    MixerLibrary& f = loaded.functions;
    library.Resolve("Mix_Init", f.Init)
        .Resolve("Mix_Quit", f.Quit)
        .Resolve("Mix_OpenAudio", f.OpenAudio)
        .Resolve("Mix_CloseAudio", f.CloseAudio)
        .Resolve("Mix_QuerySpec", f.QuerySpec)
        .Resolve("Mix_AllocateChannels", f.AllocateChannels)
        .Resolve("Mix_LoadMUS", f.LoadMUS)
        .Resolve("Mix_FreeMusic", f.FreeMusic)
        .Resolve("Mix_MusicDuration", f.MusicDuration)
        .Resolve("Mix_LoadWAV_RW", f.LoadWAV_RW)
        .Resolve("Mix_FreeChunk", f.FreeChunk)
        .Resolve("Mix_PlayChannel", f.PlayChannel)
        .Resolve("Mix_HaltChannel", f.HaltChannel)
        .Resolve("Mix_Playing", f.Playing)
        .Resolve("Mix_Volume", f.Volume)
        .Resolve("Mix_Pause", f.Pause)
        .Resolve("Mix_Resume", f.Resume)
        .Resolve("Mix_PlayMusic", f.PlayMusic)
        .Resolve("Mix_HaltMusic", f.HaltMusic)
        .Resolve("Mix_PlayingMusic", f.PlayingMusic)
        .Resolve("Mix_VolumeMusic", f.VolumeMusic);
    library.CloseUnlessComplete();
    loaded.error = library.error();
    return loaded;
}

std::once_flag started;
// Shared because Mixer reads it repeatedly; get() then returns a reference to the stored result,
// so the table stays valid after Mixer returns.
std::shared_future<Loaded> loading;

}  // namespace

void PreloadMixer() {
    // The launch policy is explicit because the default one may put the work off until get() and
    // run it on the waiting thread.
    std::call_once(started, [] { loading = std::async(std::launch::async, Load).share(); });
}

const MixerLibrary& Mixer() {
    PreloadMixer();
    const Loaded& loaded = loading.get();
    if (!loaded.error.empty()) throw std::runtime_error("SDL_mixer: " + loaded.error);
    return loaded.functions;
}

}  // namespace engine
