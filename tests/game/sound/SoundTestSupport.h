#pragma once

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"
#include "support/TempDir.h"

namespace sound_test {

// Tones long enough to still sound when a test looks.
inline void WriteClips(const std::filesystem::path& root) {
    audio_test::WriteToneWav(root / "audio/map_bgm.wav", 3.0f, 330);
    audio_test::WriteToneWav(root / "audio/stage_bgm2.wav", 3.0f, 392);
    audio_test::WriteToneWav(root / "audio/ending.wav", 2.0f, 880);
    audio_test::WriteToneWav(root / "audio/ding.wav", 2.0f, 1200);
}

// A headless runtime over a temp asset root holding the clips above.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() { RegisterGameTypes(); }

    // A manager whose sound object is its own object, registered as the editor would make it.
    SoundManager* MakeManager(const std::vector<std::string>& clipPaths) {
        auto* object = engine::GameObject::Create("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        manager->soundObject = engine::Ref<engine::GameObject>(object);
        for (const auto& path : clipPaths) manager->audioClips.push_back(Clip(path));
        object->SetActive(true);
        return manager;
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
        return engine::AudioClip::Load(path);
    }

    // Mixer channels now sounding this clip.
    static std::vector<int> Sounding(const std::string& path) {
        return audio_test::ChannelsPlaying(*Clip(path));
    }

    // The mixer volume of the one channel sounding this clip; -1 unless exactly one does.
    static int VolumeOf(const std::string& path) {
        const auto channels = Sounding(path);
        return channels.size() == 1 ? Mix_Volume(channels[0], -1) : -1;
    }

    void WriteScene(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir.path() / "scenes");
        std::ofstream(dir.path() / "scenes" / (name + ".scene.json")) << json;
    }

    TempDir dir;
    bool clipsWritten = (WriteClips(dir.path()), true);
    engine::Runtime runtime{audio_test::HeadlessWithAssets(dir.path())};
};

inline int Mix(float volume) { return engine::AudioSystem::MixVolume(volume); }

}  // namespace sound_test
