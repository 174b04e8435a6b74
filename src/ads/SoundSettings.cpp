/*
 * Turns the setup popup's sound buttons into changes of VolumeSettings, which holds the volumes
 * and the mute; this behaviour keeps no copy. Each button handler changes one setting and then
 * calls Apply, which passes the settings to the sound manager and redraws the controls. Opening
 * the popup only redraws them.
 */
#include "ads/SoundSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"
#include "sound/VolumeSettings.h"

void SoundSettings::MusicDown() {
    VolumeSettings::StepMusic(-kStep);
    Apply();
}
void SoundSettings::MusicUp() {
    VolumeSettings::StepMusic(kStep);
    Apply();
}
void SoundSettings::EffectsDown() {
    VolumeSettings::StepEffects(-kStep);
    Apply();
}
void SoundSettings::EffectsUp() {
    VolumeSettings::StepEffects(kStep);
    Apply();
}
void SoundSettings::ToggleMute() {
    VolumeSettings::SetMuted(!VolumeSettings::Muted());
    Apply();
}

// Without a live sound manager the setting is still changed and shown; just the hand-over to the
// sound is skipped.
void SoundSettings::Apply() {
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) VolumeSettings::ApplyTo(*sound);
    Refresh();
}

void SoundSettings::Refresh() {
    if (auto* bar = musicBar.get()) bar->SetLocalScale({VolumeSettings::Music(), 1, 1});
    if (auto* bar = effectsBar.get()) bar->SetLocalScale({VolumeSettings::Effects(), 1, 1});
    if (auto* mark = muteMark.get()) mark->SetActive(VolumeSettings::Muted());
}

void SoundSettings::Reflect(engine::Fields& f) {
    f("musicBar", musicBar);
    f("effectsBar", effectsBar);
    f("muteMark", muteMark);
}

// These names are what scene files can bind buttons to, so renaming one here breaks the binding.
void SoundSettings::Methods(engine::MethodTable& m) {
    m("MusicDown", &SoundSettings::MusicDown);
    m("MusicUp", &SoundSettings::MusicUp);
    m("EffectsDown", &SoundSettings::EffectsDown);
    m("EffectsUp", &SoundSettings::EffectsUp);
    m("ToggleMute", &SoundSettings::ToggleMute);
}
