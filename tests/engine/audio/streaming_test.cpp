/*
 * Plays generated tones through audio sources and checks how they reach SDL_mixer: a long clip set
 * on a source goes through the single music stream, while a short one is decoded into a chunk and
 * sounds on a channel. The fixture writes the tones to a temporary folder and loads them as clips
 * through a headless runtime. Results are read from the engine and from the mixer itself, so a
 * source that merely believes it is playing is caught. Playback runs in real time, so tests of a
 * tune's end seek close to it and then poll.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/TestSupport.h"

using namespace engine;
using namespace audio_test;
using namespace std::chrono_literals;

namespace {

// A tune just long enough to stream, and a short effect.
class AudioStreaming : public ::testing::Test {
protected:
    // The clip lengths are set relative to kStreamedFrom, so tune and otherTune stay on the
    // streamed side if that threshold changes. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(runtime.audio().available());
        WriteToneWav(dir.path() / "audio/tune.wav", AudioClip::kStreamedFrom + 0.5f, 330);
        WriteToneWav(dir.path() / "audio/other_tune.wav", AudioClip::kStreamedFrom + 1, 392);
        WriteToneWav(dir.path() / "audio/pop.wav", 0.3f, 880);
        tune = AudioClip::Load("audio/tune");
        otherTune = AudioClip::Load("audio/other_tune");
        pop = AudioClip::Load("audio/pop");
    }

    // Turns playOnAwake off so that only the test's own calls start a sound. The scene owns the
    // source; the returned pointer is good until its object is destroyed.
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = std::move(clip);
        return source;
    }

    // The order matters: runtime takes its asset root from dir, so dir must be built first. On the
    // way out the clips are released first, then the runtime, then the folder.
    TempDir dir;
    Runtime runtime{HeadlessWithAssets(dir.path())};
    std::shared_ptr<AudioClip> tune, otherTune, pop;
};

TEST_F(AudioStreaming, LoadingMeasuresWithoutDecoding) {
    EXPECT_NEAR(tune->length(), AudioClip::kStreamedFrom + 0.5f, 0.005f);
    EXPECT_NEAR(pop->length(), 0.3f, 0.005f);
    EXPECT_TRUE(tune->streamed());
    EXPECT_FALSE(pop->streamed());
    EXPECT_FALSE(tune->decoded());
    EXPECT_FALSE(pop->decoded());
}

TEST_F(AudioStreaming, EffectsAreDecodedOnFirstPlayAndShared) {
    auto* speaker = MakeSource("Speaker", nullptr);
    speaker->PlayOneShot(pop);
    EXPECT_TRUE(pop->decoded());
    // ChannelsPlaying matches channels by chunk pointer, so a count of 2 after the second Load
    // shows that both channels use this same chunk.
    Mix_Chunk* decoded = pop->chunk();
    speaker->PlayOneShot(AudioClip::Load("audio/pop"));
    EXPECT_EQ(ChannelsPlaying(*pop).size(), 2u) << "both plays sound the one decoded chunk";
    EXPECT_EQ(pop->chunk(), decoded);
}

TEST_F(AudioStreaming, MusicStreamsLoopsAndStops) {
    auto* music = MakeSource("Music", tune);
    music->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(tune->decoded()) << "streamed, never decoded whole";
    // Passing -1 reads the music volume without changing it. SetVolume is checked before Play and
    // again while the tune is sounding.
    EXPECT_EQ(Mix_VolumeMusic(-1), AudioSystem::MixVolume(0.5f));
    music->SetVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), AudioSystem::MixVolume(0.25f));

    // Near its end, a looping tune comes round to its start again.
    ASSERT_EQ(Mix_SetMusicPosition(tune->length() - 0.05), 0);
    // Confirms that the seek took effect. Without it, a position still under 1.0 would satisfy the
    // wait below before the tune had come round.
    EXPECT_GT(Mix_GetMusicPosition(nullptr), 1.0);
    ASSERT_TRUE(WaitFor(
        [] {
            const double at = Mix_GetMusicPosition(nullptr);
            return at >= 0 && at < 1.0;
        },
        3s));
    EXPECT_TRUE(music->isPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Seeks to 0.05 s before the end, so the source should report itself finished well inside the 3 s
// limit.
TEST_F(AudioStreaming, ATuneNotLoopingEnds) {
    auto* music = MakeSource("Music", tune);
    music->Play();
    ASSERT_EQ(Mix_SetMusicPosition(tune->length() - 0.05), 0);
    EXPECT_TRUE(WaitFor([&] { return !music->isPlaying(); }, 3s));
}

TEST_F(AudioStreaming, OneMusicStreamAtATime) {
    auto* first = MakeSource("Map", tune);
    auto* second = MakeSource("Stage", otherTune);
    first->Play();
    second->Play();
    EXPECT_FALSE(first->isPlaying()) << "the newer music took the stream over";
    EXPECT_TRUE(second->isPlaying());
    first->Stop();
    EXPECT_TRUE(second->isPlaying()) << "stopping the old owner leaves the new music alone";

    // The same source moving between a streamed and a decoded clip keeps one main sound.
    second->clip = pop;
    // Moving to a decoded clip has to stop the stream, and moving back has to stop the channel, so
    // both outputs are checked after each Play.
    second->Play();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(ChannelsPlaying(*pop).size(), 1u);
    second->clip = tune;
    second->Play();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(ChannelsPlaying(*pop).empty());
}

// A tune played once (the title's) ends with its scene and gives its sound back, even from
// a source kept across the load; an effect rings out.
TEST_F(AudioStreaming, ATunePlayedOnceEndsWithItsScene) {
    // Five seconds leaves the chime still sounding when the checks after the scene load run.
    WriteToneWav(dir.path() / "audio/chime.wav", 5, 660);
    const auto chime = AudioClip::Load("audio/chime");
    auto* speaker = MakeSource("Speaker", nullptr);
    // The speaker outlives the load, so the tune cannot have ended merely because its source was
    // destroyed.
    DontDestroyOnLoad(&speaker->gameObject());
    speaker->PlayOneShot(tune);
    speaker->PlayOneShot(chime);
    ASSERT_TRUE(tune->decoded()) << "a one-shot is decoded whole, however long";
    const auto scene = dir.path() / "Next.scene.json";
    WriteBytes(scene, R"({"objects": []})");
    runtime.LoadSceneFileNow(scene);
    EXPECT_FALSE(tune->decoded());
    // With -1, Mix_Playing counts the playing channels. The one left must be the chime, as the
    // next check confirms.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the tune was left playing";
    EXPECT_EQ(ChannelsPlaying(*chime).size(), 1u);
    EXPECT_TRUE(speaker->isPlaying());
}

TEST_F(AudioStreaming, MusicGoesSilentWithItsSource) {
    auto* music = MakeSource("Music", tune);
    music->Play();
    Destroy(&music->gameObject());
    // Destroy is deferred, so a frame has to pass before the source goes and takes its music with
    // it.
    runtime.Frame();
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
