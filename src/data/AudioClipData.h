#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

// Names a sound for the object that carries it; the sound manager plays it by that name.
class AudioClipData : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    std::string clip_Name;
    float volume = 1;

    // The clip's own name when a clip is set, else clip_Name.
    std::string GetAudioClipName() const;

    void Reflect(engine::Fields& f) override;
};
