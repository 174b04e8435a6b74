#pragma once

#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the engine uses, from the library loaded at run time: with its
// decoders, SDL_mixer brings some thirty shared libraries, and mapping and relocating them
// can go on on another thread while the program starts.
struct MixerLibrary {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_MusicDuration) MusicDuration;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
};

// Starts loading SDL_mixer on another thread; later calls do nothing.
void PreloadMixer();

// SDL_mixer, waiting for the load (and starting it, when PreloadMixer was not called).
// Throws std::runtime_error naming the library and the loader's reason when it cannot be
// loaded, on that call and every later one.
const MixerLibrary& Mixer();

}  // namespace engine
