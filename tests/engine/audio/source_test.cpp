/*
 * Tests AudioSource against the real mixer: what sounds, on which channels, how loud, and when it
 * stops. The fixture writes three tones of different lengths and keeps two of them loaded. Tests
 * then compare what a source reports with ChannelsPlaying, which asks SDL_mixer directly, so a
 * source that merely believes it is playing is caught. Main clips and one-shots use different
 * tones wherever a test has to tell them apart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/TestSupport.h"

using namespace engine;
using namespace audio_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Clips long enough to still be playing when a test looks, except the blip.
class AudioSourceTest : public ::testing::Test {
protected:
    // The runtime member already exists when this runs, so clips can be loaded here. The files
    // have to be written first.
    void SetUp() override {
        RegisterAudioTypes();
        WriteToneWav(dir.path() / "audio/long.wav", 3.0f, 330);
        WriteToneWav(dir.path() / "audio/chime.wav", 2.0f, 880);
        WriteToneWav(dir.path() / "audio/blip.wav", 0.05f, 1200);
        longClip = AudioClip::Load("audio/long");
        chime = AudioClip::Load("audio/chime");
    }

    // The source is not playing when it is returned: the clip is set only after the component was
    // added, so the caller has to call Play.
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip,
                            Transform* parent = nullptr) {
        auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        return source;
    }

    TempDir dir;
    Runtime runtime{HeadlessWithAssets(dir.path())};
    // Declared last and so released first, while the runtime is still there.
    std::shared_ptr<AudioClip> longClip, chime;
};

TEST_F(AudioSourceTest, PlayRestartsInPlaceAndStopSilences) {
    ASSERT_TRUE(runtime.audio().available());
    auto* source = MakeSource("Music", longClip);
    EXPECT_FALSE(source->isPlaying()) << "a clip set from code waits for Play";
    EXPECT_TRUE(ChannelsPlaying(*longClip).empty());

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Kept to compare channel numbers later, not just how many there are.
    const auto channels = ChannelsPlaying(*longClip);
    ASSERT_EQ(channels.size(), 1u);

    source->Play();
    EXPECT_EQ(ChannelsPlaying(*longClip), channels) << "Play again restarts on the same channel";

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(ChannelsPlaying(*longClip).empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutCuttingTheMainClip) {
    auto* source = MakeSource("Counter", longClip);
    // Two sources with the same clip each get a channel of their own, hence two mains below.
    auto* other = MakeSource("Radio", longClip);
    source->Play();
    other->Play();
    const auto mains = ChannelsPlaying(*longClip);
    ASSERT_EQ(mains.size(), 2u);

    // Each call takes a further channel: three calls give three chimes at once, and the mains stay
    // where they were.
    for (int i = 0; i < 3; ++i) source->PlayOneShot(chime);
    EXPECT_EQ(ChannelsPlaying(*longClip), mains);
    EXPECT_EQ(ChannelsPlaying(*chime).size(), 3u);

    source->Play();
    EXPECT_EQ(ChannelsPlaying(*chime).size(), 3u) << "restarting the clip keeps the one-shots";

    source->Stop();
    EXPECT_TRUE(ChannelsPlaying(*chime).empty()) << "Stop ends the source's one-shots too";
    // Only the stopped source's channel goes, even though both play the same clip.
    EXPECT_EQ(ChannelsPlaying(*longClip).size(), 1u) << "another source plays on";
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    // This source has no main clip at all, so isPlaying has to look at its one-shots too.
    auto* source = MakeSource("Bell", nullptr);
    source->PlayOneShot(chime);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipOutlivesItsLength) {
    const auto blip = AudioClip::Load("audio/blip");
    auto* looping = MakeSource("Loop", blip);
    auto* once = MakeSource("Once", blip);
    looping->loop = true;
    looping->Play();
    once->Play();
    // Waiting for the one that does not loop shows that a full clip length has passed; both
    // started together with the same sound.
    ASSERT_TRUE(WaitFor([&] { return !once->isPlaying(); }, 5s)) << "a 0.05 s clip never ended";
    EXPECT_TRUE(looping->isPlaying());
    // Two channels held this clip at first, and the one left belongs to the loop.
    EXPECT_EQ(ChannelsPlaying(*blip).size(), 1u);
}

TEST_F(AudioSourceTest, QuietEffectsGiveTheirSoundBackAndDecodeAgain) {
    const auto blip = AudioClip::Load("audio/blip");
    auto* bell = MakeSource("Bell", nullptr);
    auto* loop = MakeSource("Loop", chime);
    loop->loop = true;
    loop->Play();
    bell->PlayOneShot(blip);
    ASSERT_TRUE(WaitFor([&] { return !bell->isPlaying(); }, 5s)) << "a 0.05 s clip never ended";

    // Counted in frames at 60 a second: the quiet time the system allows plus 1.5 s to spare. The
    // first half must be too short for a release, and the whole must be enough.
    const int quietFrames = static_cast<int>((AudioSystem::kQuietFor + 1.5) * 60);
    for (int i = 0; i < quietFrames / 2; ++i) runtime.Frame();
    EXPECT_TRUE(blip->decoded()) << "released before it was quiet for long";
    // Goes on from where the first loop stopped, so together they run exactly quietFrames frames.
    for (int i = quietFrames / 2; i < quietFrames; ++i) runtime.Frame();
    EXPECT_FALSE(blip->decoded()) << "a quiet effect keeps its decoded sound";
    // The loop was started once and never again, so release must depend on whether a clip still
    // sounds, not on when Play was called.
    EXPECT_TRUE(chime->decoded()) << "a looping sound started long ago was released";
    EXPECT_TRUE(loop->isPlaying());

    // The caller need not load the clip again: playing it decodes the sound on demand, and the
    // same clip object stays valid.
    bell->PlayOneShot(blip);
    EXPECT_TRUE(blip->decoded());
    EXPECT_EQ(ChannelsPlaying(*blip).size(), 1u) << "a released effect plays again";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheMixer) {
    // Volume is clamped to 0..1 when stored, and muting leaves the stored value alone. The mixer
    // runs from 0 to MIX_MAX_VOLUME, which is 128. At volume 0.5 the clip gets 0.5 * 128 = 64 and
    // a one-shot at scale 0.5 gets 32; 1.7 counts as 1, and 0.8 muted reads back 0.8 but sounds at
    // 0.
    struct Case {
        float volume;
        bool mute;
        float stored;     // what volume() reads back
        int main;         // mixer volume of the clip
        int halfOneShot;  // of a one-shot at volumeScale 0.5
    };
    const Case cases[] = {
        {1.0f, false, 1.0f, MIX_MAX_VOLUME, 64},
        {0.5f, false, 0.5f, 64, 32},
        {0.0f, false, 0.0f, 0, 0},
        {1.7f, false, 1.0f, MIX_MAX_VOLUME, 64},
        {-0.3f, false, 0.0f, 0, 0},
        {0.8f, true, 0.8f, 0, 0},
    };
    auto* source = MakeSource("Speaker", longClip);
    // The same numbers must come out whether the volume is set before Play or while the sounds are
    // running. The second way also has to reach one-shots already started, keeping their own
    // scale.
    for (const bool live : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (live ? "while playing" : "before Play")
                                            << ": volume " << c.volume << " mute " << c.mute);
            // Clears the last case: Stop also ends its chime, so exactly one channel per clip is
            // found below. The volume and mute must be reset as well, or a live case would start
            // from old settings.
            source->Stop();
            source->SetVolume(1);
            source->SetMute(false);
            if (!live) {
                source->SetVolume(c.volume);
                source->SetMute(c.mute);
            }
            source->Play();
            source->PlayOneShot(chime, 0.5f);
            if (live) {
                source->SetVolume(c.volume);
                source->SetMute(c.mute);
            }
            EXPECT_FLOAT_EQ(source->volume(), c.stored);
            const auto main = ChannelsPlaying(*longClip);
            const auto oneShot = ChannelsPlaying(*chime);
            ASSERT_EQ(main.size(), 1u);
            ASSERT_EQ(oneShot.size(), 1u);
            // A volume of -1 makes Mix_Volume report the channel's level without changing it.
            EXPECT_EQ(Mix_Volume(main[0], -1), c.main);
            EXPECT_EQ(Mix_Volume(oneShot[0], -1), c.halfOneShot);
        }
    }
}

// Covers losing the source directly, through its object and through the parent. The parent cases
// check that a change higher up reaches a source that was not touched itself.
TEST_F(AudioSourceTest, FallsSilentWhenDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* label;
        std::function<void(AudioSource&)> silence;
    };
    const Case cases[] = {
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"parent deactivated",
         [](AudioSource& s) { s.transform().parent()->gameObject().SetActive(false); }},
        {"component destroyed", [](AudioSource& s) { Destroy(&s); }},
        {"object destroyed", [](AudioSource& s) { Destroy(&s.gameObject()); }},
        {"parent destroyed",
         [](AudioSource& s) { Destroy(&s.transform().parent()->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Held through a Ref because one case destroys the parent. The test before the cleanup
        // then sees whether it is still there, where a plain pointer would dangle.
        const Ref<GameObject> parent(GameObject::Create("Shop"));
        auto* source = MakeSource("Speaker", longClip, &parent->transform());
        source->Play();
        source->PlayOneShot(chime);
        ASSERT_EQ(ChannelsPlaying(*longClip).size(), 1u);
        c.silence(*source);
        // Destroy takes effect at the end of a frame, so the silence is checked only after one has
        // run.
        runtime.Frame();
        EXPECT_TRUE(ChannelsPlaying(*longClip).empty());
        EXPECT_TRUE(ChannelsPlaying(*chime).empty());
        // Removes what the case left behind, so the next one starts with no speaker and no sound.
        if (parent) Destroy(parent.get());
        runtime.Frame();
    }
}

TEST_F(AudioSourceTest, PlayCallsOnADisabledSourceDoNothing) {
    auto* source = MakeSource("Speaker", longClip);
    source->SetEnabled(false);
    // Both calls return quietly: nothing starts and no error is raised, so callers need not check
    // whether the source is enabled.
    source->Play();
    source->PlayOneShot(chime);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(ChannelsPlaying(*longClip).empty());
    EXPECT_TRUE(ChannelsPlaying(*chime).empty());
}

TEST_F(AudioSourceTest, SceneSourcesPlayOnAwakeUnlessTold) {
    fs::create_directories(dir.path() / "scenes");
    // Auto leaves playOnAwake out, which tests the default of playing. Quiet turns it off and sets
    // the other fields to values that can be read back.
    std::ofstream(dir.path() / "scenes/Band.scene.json") << R"({"objects":[
        {"id":1,"name":"Auto","components":[{"type":"AudioSource","id":2,"clip":"audio/long"}]},
        {"id":3,"name":"Quiet","components":[{"type":"AudioSource","id":4,"clip":"audio/chime",
          "playOnAwake":false,"loop":true,"volume":0.25,"mute":false}]}]})";
    runtime.LoadSceneNow("Band");
    auto* autoPlay = GameObject::Find("Auto")->GetComponent<AudioSource>();
    auto* quiet = GameObject::Find("Quiet")->GetComponent<AudioSource>();
    EXPECT_TRUE(autoPlay->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(quiet->loop);
    EXPECT_FLOAT_EQ(quiet->volume(), 0.25f);
    ASSERT_TRUE(quiet->clip);
    EXPECT_EQ(quiet->clip, chime) << "the scene shares the clip already loaded";

    quiet->Play();
    ASSERT_EQ(ChannelsPlaying(*chime).size(), 1u);
    // The volume from the scene file reaches the mixer: 0.25 * 128 = 32.
    EXPECT_EQ(Mix_Volume(ChannelsPlaying(*chime)[0], -1), 32);

    // Like Unity, playOnAwake plays again each time the source is enabled.
    autoPlay->SetEnabled(false);
    EXPECT_FALSE(autoPlay->isPlaying());
    // No call to Play follows; enabling alone has to start the clip again.
    autoPlay->SetEnabled(true);
    EXPECT_TRUE(autoPlay->isPlaying());
}

TEST_F(AudioSourceTest, BusyChannelsGiveWayOldestOneShotFirst) {
    WriteToneWav(dir.path() / "audio/first.wav", 2.0f, 550);
    const auto first = AudioClip::Load("audio/first");
    auto* music = MakeSource("Music", longClip);
    auto* effects = MakeSource("Effects", nullptr);
    music->Play();
    effects->PlayOneShot(first);
    // The main clip and the first one-shot take two channels, and the loop adds kChannels - 1 more
    // sounds. That is one more than there are channels, so only the last call has to push
    // something out.
    for (int i = 1; i < AudioSystem::kChannels; ++i) effects->PlayOneShot(chime);
    EXPECT_TRUE(ChannelsPlaying(*first).empty()) << "the oldest one-shot gave way";
    // The main clip started before all the one-shots, so choosing simply the oldest sound would
    // have ended the music.
    EXPECT_EQ(ChannelsPlaying(*longClip).size(), 1u) << "the main clip plays on";
    EXPECT_EQ(ChannelsPlaying(*chime).size(), static_cast<std::size_t>(AudioSystem::kChannels - 1));
}

}  // namespace
