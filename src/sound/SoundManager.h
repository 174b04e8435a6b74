#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

class AudioClipData;

// Plays the scene's sounds by clip name on named players of soundObject: "BGM" for the
// looping music, "SFX" for overlapping one-shots and "clip_Name" for the one looping effect.
class SoundManager : public ManagerBase, public ISingletonInstance {
public:
    // Set in the editor.
    engine::Ref<engine::GameObject> soundObject;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

    // Each manager starts at the player's stored volumes.
    float masterVolumeSFX = 1;
    float masterVolumeBGM = 1;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> audioClipsDic;
    std::map<std::string, engine::Ref<engine::AudioSource>> playingSoundDic;

    // Puts a known clip on the music channel, looping, without starting it.
    void SetupBGM(const std::string& BGM_Name);
    // Restarts whatever the music channel holds.
    void StartBGM();
    void StopBGM();

    void PlaySound(const std::string& clip_Name, float volume);
    void PlaySound(const engine::Ref<AudioClipData>& clipData);
    // The chosen element plays at volume 1, whatever its own volume.
    void PlayRandomSound(const std::vector<engine::Ref<AudioClipData>>& clipData_Array);
    void PlayRandomSound(const std::vector<std::string>& clip_NameArray, float volume);
    // The looping-effect player, now playing the clip; the caller stops it. Null for an
    // unknown name.
    engine::AudioSource* PlayLoopSound(const std::string& clip_Name, float volume);

    // Applies to effects started later.
    void SetVolumeSFX(float a_volume);
    // Ignored until the music channel exists.
    void SetVolumeBGM(float a_volume);

    // The player filed under `key`, made on soundObject at first use; null without a
    // soundObject.
    engine::AudioSource* ValidAudioSource(const std::string& key);

    void SingletonInit() override;
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::AudioClip> FindClip(const std::string& name) const;
    // The player filed under `key`, or null when none was made yet.
    engine::AudioSource* ExistingAudioSource(const std::string& key) const;
};
