/*
 * Picks the name a sound goes by and lists the fields to load.
 */
#include "data/AudioClipData.h"

std::string AudioClipData::GetAudioClipName() const {
    return audioClip ? audioClip->name() : clip_Name;
}

void AudioClipData::Reflect(engine::Fields& f) {
    f("audioClip", audioClip);
    f("clip_Name", clip_Name);
    f("volume", volume);
}
