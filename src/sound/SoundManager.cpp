/*
 * Resolves clip names to clips and plays them on audio sources that are created on demand, one per
 * channel, and then reused. SingletonInit fills audioClipsDic and applies the stored volumes, so
 * the play calls find no clip before it has run. Music takes two steps, SetupBGM then StartBGM,
 * while effects start at once. An unknown name or a missing soundObject makes a play call do
 * nothing.
 */
#include "sound/SoundManager.h"

#include <spdlog/spdlog.h>

#include "data/AudioClipData.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "framework/TaviSingleton.h"
#include "sound/VolumeSettings.h"

namespace {
constexpr const char* kMusic = "BGM";
constexpr const char* kEffects = "SFX";
// A fixed channel key like the two above, not the name of a clip.
constexpr const char* kLoopingEffect = "clip_Name";
}  // namespace

void SoundManager::Reflect(engine::Fields& f) {
    f("soundObject", soundObject);
    f("audioClips", audioClips);
}

void SoundManager::Awake() { TaviSingleton::MakeSingleton<SoundManager>(this); }

void SoundManager::SingletonInit() {
    for (const auto& clip : audioClips) {
        if (!clip) continue;
        auto [it, added] = audioClipsDic.emplace(clip->name(), clip);
        // Clip names must be unique; the first one keeps the name.
        if (!added)
            spdlog::error("SoundManager: two clips are named \"{}\" ({} and {}); {} is ignored",
                          clip->name(), it->second->path(), clip->path(), clip->path());
    }
    VolumeSettings::ApplyTo(*this);
}

void SoundManager::SelfDestroy() {
    // The players go with their object, so the replaced manager's music stops.
    if (soundObject) engine::Destroy(soundObject.get());
    engine::Destroy(this);
}

std::shared_ptr<engine::AudioClip> SoundManager::FindClip(const std::string& name) const {
    auto it = audioClipsDic.find(name);
    return it == audioClipsDic.end() ? nullptr : it->second;
}

engine::AudioSource* SoundManager::ExistingAudioSource(const std::string& key) const {
    auto it = playingSoundDic.find(key);
    return it == playingSoundDic.end() ? nullptr : it->second.get();
}

engine::AudioSource* SoundManager::ValidAudioSource(const std::string& key) {
    // An entry whose player is gone reads as null here, so a new one is made and replaces it.
    if (auto* source = ExistingAudioSource(key)) return source;
    if (!soundObject) return nullptr;
    auto* source = soundObject->AddComponent<engine::AudioSource>();
    // Channels sound only when told; re-enabling the object must not restart them.
    source->playOnAwake = false;
    playingSoundDic[key] = engine::Ref<engine::AudioSource>(source);
    return source;
}

void SoundManager::SetupBGM(const std::string& BGM_Name) {
    auto clip = FindClip(BGM_Name);
    if (!clip) return;
    // Fetched after the clip, so an unknown name neither creates a channel nor disturbs the music
    // already set.
    engine::AudioSource* music = ValidAudioSource(kMusic);
    if (!music) return;
    music->clip = std::move(clip);
    music->SetVolume(masterVolumeBGM);
    music->loop = true;
}

void SoundManager::StartBGM() {
    engine::AudioSource* music = ExistingAudioSource(kMusic);
    if (music && music->clip) music->Play();
}

void SoundManager::StopBGM() {
    if (engine::AudioSource* music = ExistingAudioSource(kMusic)) music->Stop();
}

void SoundManager::PlaySound(const std::string& clip_Name, float volume) {
    auto clip = FindClip(clip_Name);
    if (!clip) return;
    // One-shots share this player, so the volume goes in per shot: master 0.5 and volume 0.8 play
    // at 0.4.
    if (engine::AudioSource* effects = ValidAudioSource(kEffects))
        effects->PlayOneShot(clip, masterVolumeSFX * volume);
}

void SoundManager::PlaySound(const engine::Ref<AudioClipData>& clipData) {
    if (clipData) PlaySound(clipData->GetAudioClipName(), clipData->volume);
}

void SoundManager::PlayRandomSound(const std::vector<engine::Ref<AudioClipData>>& clipData_Array) {
    if (clipData_Array.empty()) return;
    // Range has to leave out its upper bound: three elements give index 0, 1 or 2.
    const auto& chosen =
        clipData_Array[engine::Random::Range(0, static_cast<int>(clipData_Array.size()))];
    if (chosen) PlaySound(chosen->GetAudioClipName(), 1);
}

void SoundManager::PlayRandomSound(const std::vector<std::string>& clip_NameArray, float volume) {
    if (clip_NameArray.empty()) return;
    PlaySound(clip_NameArray[engine::Random::Range(0, static_cast<int>(clip_NameArray.size()))],
              volume);
}

engine::AudioSource* SoundManager::PlayLoopSound(const std::string& clip_Name, float volume) {
    auto clip = FindClip(clip_Name);
    if (!clip) return nullptr;
    // Looping effects share one player, so a second call takes over the source an earlier caller
    // may still hold.
    engine::AudioSource* looping = ValidAudioSource(kLoopingEffect);
    if (!looping) return nullptr;
    looping->clip = std::move(clip);
    // Fixed at the start: SetVolumeSFX does not reach a loop that is already playing.
    looping->SetVolume(masterVolumeSFX * volume);
    looping->loop = true;
    looping->Play();
    return looping;
}

void SoundManager::SetVolumeSFX(float a_volume) { masterVolumeSFX = a_volume; }

void SoundManager::SetVolumeBGM(float a_volume) {
    engine::AudioSource* music = ExistingAudioSource(kMusic);
    // Returns before the master volume is stored, so a caller that needs the value kept sets
    // masterVolumeBGM itself, as VolumeSettings::ApplyTo does.
    if (!music) return;
    masterVolumeBGM = a_volume;
    music->SetVolume(a_volume);
}
