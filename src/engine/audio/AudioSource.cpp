/*
 * Turns a component's playback settings into calls on the running game's audio system, which files
 * the sounds under this component's instance id. Starts and live volume changes are passed on only
 * while the component is active and enabled; otherwise a setter just stores its value, which the
 * next start hands over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::Reflect(Fields& f) {
    f("clip", clip);
    f("volume", volume_);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
    f("mute", mute_);
}

// Muting leaves volume_ alone, so unmuting restores it: 0.6 goes out as 0, then as 0.6 again.
float AudioSource::EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isActiveAndEnabled()) Runtime::Current().audio().SetVolume(instanceId(), EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (isActiveAndEnabled()) Runtime::Current().audio().SetVolume(instanceId(), EffectiveVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    Runtime::Current().audio().PlayMain(instanceId(), *clip, loop, EffectiveVolume());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    Runtime::Current().audio().PlayOneShot(instanceId(), *oneShot, volumeScale, EffectiveVolume());
}

void AudioSource::Stop() { Runtime::Current().audio().Stop(instanceId()); }

bool AudioSource::isPlaying() const { return Runtime::Current().audio().IsPlaying(instanceId()); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
