/*
 * Stores volumes as whole percents and mute as 0 or 1, and turns them into factors for a
 * SoundManager. Steps and mute only write the store, so ApplyTo has to follow before a manager
 * plays at the new values.
 */
#include "sound/VolumeSettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"
#include "sound/SoundManager.h"

namespace {
engine::Settings& Store() { return engine::Runtime::Current().settings(); }
int Percent(const char* key) { return std::clamp(Store().GetInt(key, 100), 0, 100); }
void Step(const char* key, int percent) {
    // The result is clamped too: 95 stepped by 10 gives 100, not 105.
    Store().SetInt(key, std::clamp(Percent(key) + percent, 0, 100));
}
}  // namespace

float VolumeSettings::Music() { return Percent(kMusicKey) / 100.0f; }
float VolumeSettings::Effects() { return Percent(kEffectsKey) / 100.0f; }
bool VolumeSettings::Muted() { return Store().GetInt(kMuteKey, 0) != 0; }
void VolumeSettings::StepMusic(int percent) { Step(kMusicKey, percent); }
void VolumeSettings::StepEffects(int percent) { Step(kEffectsKey, percent); }
void VolumeSettings::SetMuted(bool muted) { Store().SetInt(kMuteKey, muted ? 1 : 0); }

void VolumeSettings::ApplyTo(SoundManager& sound) {
    const bool muted = Muted();
    // Muting leaves the stored percents alone, so unmuting brings them back.
    sound.SetVolumeSFX(muted ? 0 : Effects());
    // Also before the music channel exists, which SetVolumeBGM leaves alone.
    sound.masterVolumeBGM = muted ? 0 : Music();
    sound.SetVolumeBGM(sound.masterVolumeBGM);
}
