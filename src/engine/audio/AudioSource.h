#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from its object: one main sound (Play) and overlapping one-shots. With
// playOnAwake it starts its clip whenever it is enabled; disabling or destroying it silences
// everything it plays. Play calls on a source that is not enabled do nothing.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    // Read by Play; the mixer cannot change a playing sound's looping.
    bool loop = false;
    bool playOnAwake = true;

    // 0..1; applies at once to what is playing, one-shots included.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from the beginning, replacing this source's main sound.
    void Play();
    // Plays `oneShot` once on a channel of its own, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Stops the main sound and every one-shot of this source.
    void Stop();
    // True while the main sound or a one-shot of this source plays.
    bool isPlaying() const;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const;

    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace engine
