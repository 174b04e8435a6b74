/*
 * Tests the audio system at its two extremes: a device whose output can be inspected, and no
 * device at all. Both tests choose the SDL audio driver through environment variables before the
 * Runtime starts, since the device is opened from there. The first plays a clip in real time,
 * shuts the engine down and reads back the recorded samples. The second runs a scene and the usual
 * source calls without a device and expects silence, with a single warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/LogCapture.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/services/TestSupport.h"

using namespace engine;
using namespace audio_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// SDL's disk driver writes what the device played (S16 stereo 44.1 kHz) to a file, in real
// time: proof that a played clip really reaches the output.
TEST(AudioDevice, PlayedClipReachesTheOutput) {
    TempDir dir;
    WriteToneWav(dir.path() / "audio/pop.wav", 0.2f);
    const fs::path recording = dir.path() / "out.raw";
    services_test::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", recording.string());
    {
        Runtime runtime{HeadlessWithAssets(dir.path())};
        ASSERT_TRUE(runtime.audio().available());
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::Load("audio/pop");
        source->Play();
        // The clip plays in real time, so stepping frames would not help. Leaving the block
        // earlier would cut the recording short.
        ASSERT_TRUE(WaitFor([&] { return !source->isPlaying(); }, 5s));
    }  // closing the device finishes the recording

    ASSERT_TRUE(fs::exists(recording)) << "the disk driver was not used";
    std::ifstream in(recording, std::ios::binary);
    std::vector<std::int16_t> samples(fs::file_size(recording) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    // The tone swings up to 12000, so about nine tenths of its samples pass 2000. That is some
    // 15700 of 17640; asking for 8000 leaves room for a clipped start or end, yet silence gives 0.
    std::size_t loud = 0;
    for (const auto s : samples) loud += std::abs(s) > 2000;
    // A 0.2 s tone is 17640 stereo samples, most of them well above silence.
    EXPECT_GT(loud, 8000u) << "of " << samples.size() << " samples recorded";
}

// Without a sound device the game runs on silently.
TEST(AudioDevice, WithoutADeviceEverythingIsSilentAndSafe) {
    // The scene below names its component by type, so the type has to be registered before the
    // scene is loaded.
    RegisterAudioTypes();
    TempDir dir;
    WriteToneWav(dir.path() / "audio/pop.wav", 0.2f);
    fs::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes/Quiet.scene.json") << R"({"objects":[
        {"id":1,"name":"Speaker",
         "components":[{"type":"AudioSource","id":2,"clip":"audio/pop"}]}]})";
    services_test::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    // Started before the runtime, so that it catches the warning given when the device fails to
    // open.
    LogCapture log;
    Runtime runtime{HeadlessWithAssets(dir.path())};
    EXPECT_FALSE(runtime.audio().available());

    runtime.LoadSceneNow("Quiet");
    auto* source = GameObject::Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip);
    // The clip object exists and can be assigned as usual, but it has no decoded sound and a
    // length of 0. Code that uses chunk() has to allow for null.
    EXPECT_EQ(source->clip->chunk(), nullptr);
    EXPECT_EQ(source->clip->length(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NO_THROW({
        source->Play();
        source->PlayOneShot(source->clip, 0.5f);
        source->SetVolume(0.3f);
        source->SetMute(true);
        source->Stop();
        runtime.Frame();
    });
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THROW(AudioClip::Load("audio/missing"), ContentError) << "missing files still count";

    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == spdlog::level::warn;
    // One warning for the whole run: loading the scene, playing and the failed load add none of
    // their own.
    EXPECT_EQ(warnings, 1);
}

}  // namespace
