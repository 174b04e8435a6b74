// SDL_mixer is linked into the page's program: a page loads no libraries at run time.
#include "engine/audio/MixerLibrary.h"

namespace engine {

void PreloadMixer() {}

const MixerLibrary& Mixer() {
    static const MixerLibrary linked{
        Mix_Init,         Mix_Quit,       Mix_OpenAudio,     Mix_CloseAudio,  Mix_QuerySpec,
        Mix_AllocateChannels, Mix_LoadMUS, Mix_FreeMusic,    Mix_MusicDuration, Mix_LoadWAV_RW,
        Mix_FreeChunk,    Mix_PlayChannel, Mix_HaltChannel,  Mix_Playing,     Mix_Volume,
        Mix_Pause,        Mix_Resume,     Mix_PlayMusic,     Mix_HaltMusic,   Mix_PlayingMusic,
        Mix_VolumeMusic};
    return linked;
}

}  // namespace engine
