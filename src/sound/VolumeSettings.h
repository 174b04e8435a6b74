#pragma once

class SoundManager;

// The player's music and effects volumes (0 to 1) and mute, kept in the settings store.
struct VolumeSettings {
    static constexpr const char* kMusicKey = "MusicVolume";  // percent
    static constexpr const char* kEffectsKey = "EffectsVolume";
    static constexpr const char* kMuteKey = "Mute";

    static float Music();
    static float Effects();
    static bool Muted();
    // Steps a volume by `percent`, kept within 0 to 100.
    static void StepMusic(int percent);
    static void StepEffects(int percent);
    static void SetMuted(bool muted);

    // What the manager plays at: the stored volumes, silence while muted.
    static void ApplyTo(SoundManager& sound);
};
