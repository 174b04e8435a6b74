/*
 * Drives a SoundManager through its calls and checks the outcome twice: in the manager's own
 * tables and in what the mixer is really playing. Clips are looked up by name in audioClipsDic,
 * while playingSoundDic holds the players under the keys "BGM", "SFX" and "clip_Name", each made
 * on first successful use. Music must be set up before it can start, and its volume follows the
 * master volume while it plays; an effect's volume is fixed when it starts. A newer manager takes
 * the place of the older one and begins with no players.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/AudioClipData.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Random.h"
#include "game/sound/SoundTestSupport.h"

using namespace sound_test;

namespace {

const std::vector<std::string> kAllClips{"audio/map_bgm", "audio/stage_bgm2", "audio/ending",
                                         "audio/ding"};

class SoundManagerTest : public SoundTest {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with sound still
    // null.
    void SetUp() override {
        ASSERT_TRUE(runtime.audio().available());
        sound = MakeManager(kAllClips);
    }

    // Uses find rather than operator[], because operator[] would insert the very entry whose
    // absence several tests check. Null means that no player exists under the key yet.
    engine::AudioSource* Channel(const std::string& key) const {
        auto it = sound->playingSoundDic.find(key);
        return it == sound->playingSoundDic.end() ? nullptr : it->second.get();
    }

    // Puts the data on an object of its own, so a test can destroy it without touching the
    // manager. An empty clipPath leaves audioClip unset, and the data then goes by clip_Name.
    AudioClipData* MakeClipData(const std::string& clipPath, const std::string& clip_Name,
                                float volume) {
        auto* data = engine::GameObject::Create("Named")->AddComponent<AudioClipData>();
        if (!clipPath.empty()) data->audioClip = Clip(clipPath);
        data->clip_Name = clip_Name;
        data->volume = volume;
        return data;
    }

    SoundManager* sound = nullptr;
};

// The key is the clip's name without its folder: "audio/map_bgm" is filed as "map_bgm". This is
// why later calls pass "ding" while checks on the mixer pass "audio/ding".
TEST_F(SoundManagerTest, ClipTableHoldsEveryClipByItsName) {
    EXPECT_EQ(TaviSingleton::FindInstance<SoundManager>(), sound);
    std::set<std::string> names;
    for (const auto& [name, clip] : sound->audioClipsDic) {
        EXPECT_EQ(clip->name(), name);
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"map_bgm", "stage_bgm2", "ending", "ding"}));
    EXPECT_TRUE(sound->playingSoundDic.empty()) << "channels appear on first use";
}

// Both paths end in "ding" and so compete for one key. The earlier entry of the list keeps it, and
// the single error has to name the path that lost.
TEST_F(SoundManagerTest, ClipsSharingANameAreReportedAndTheFirstKept) {
    // The second file really exists, so the one expected error can only come from the shared name
    // and not from a clip that could not be found.
    audio_test::WriteToneWav(dir.path() / "audio/other/ding.wav", 1.0f, 500);
    engine::LogCapture log;
    auto* second = MakeManager({"audio/ding", "audio/other/ding"});
    EXPECT_EQ(second->audioClipsDic.at("ding")->path(), "audio/ding");
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("audio/other/ding"), std::string::npos) << log.errors()[0];
}

// The music channel, step by step: each row is one call and what the channel then holds.
TEST_F(SoundManagerTest, MusicChannelFollowsSetupStartAndStop) {
    struct Step {
        const char* label;
        std::function<void(SoundManager&)> call;
        const char* clip;  // on the channel; null: no channel exists
        bool playing;
        float masterVolumeBGM;
    };
    // The rows share one manager, so their order matters: each starts from the state the row
    // before it left. The first 0.3 is dropped because no channel exists yet, and masterVolumeBGM
    // stays 1. The same call after a successful setup is kept, and it survives the stop, the new
    // start and the change of clip in the rows below.
    const Step steps[] = {
        {"start before any setup", [](SoundManager& s) { s.StartBGM(); }, nullptr, false, 1},
        {"stop before any setup", [](SoundManager& s) { s.StopBGM(); }, nullptr, false, 1},
        {"volume before the channel exists", [](SoundManager& s) { s.SetVolumeBGM(0.3f); }, nullptr,
         false, 1},
        {"setup with an unknown name", [](SoundManager& s) { s.SetupBGM("nope"); }, nullptr, false,
         1},
        {"setup waits for start", [](SoundManager& s) { s.SetupBGM("map_bgm"); }, "map_bgm", false,
         1},
        {"start", [](SoundManager& s) { s.StartBGM(); }, "map_bgm", true, 1},
        {"unknown name keeps the clip", [](SoundManager& s) { s.SetupBGM("nope"); }, "map_bgm",
         true, 1},
        {"volume once the channel exists", [](SoundManager& s) { s.SetVolumeBGM(0.3f); }, "map_bgm",
         true, 0.3f},
        {"stop", [](SoundManager& s) { s.StopBGM(); }, "map_bgm", false, 0.3f},
        {"start again", [](SoundManager& s) { s.StartBGM(); }, "map_bgm", true, 0.3f},
        {"another scene's music",
         [](SoundManager& s) {
             s.StopBGM();
             // Setup alone leaves a stopped channel silent, as the "setup waits for start" row
             // shows, so the change of music needs the start after it.
             s.SetupBGM("stage_bgm2");
             s.StartBGM();
         },
         "stage_bgm2", true, 0.3f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        step.call(*sound);
        EXPECT_FLOAT_EQ(sound->masterVolumeBGM, step.masterVolumeBGM);
        engine::AudioSource* music = Channel("BGM");
        if (!step.clip) {
            EXPECT_EQ(music, nullptr);
            continue;
        }
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->clip);
        EXPECT_EQ(music->clip->name(), step.clip);
        EXPECT_TRUE(music->loop);
        // Music has no volume of its own to multiply by, so the player's volume equals the master
        // volume, whether it plays or not.
        EXPECT_FLOAT_EQ(music->volume(), step.masterVolumeBGM);
        EXPECT_EQ(music->isPlaying(), step.playing);
        if (step.playing) {
            // VolumeOf looks for a clip that is sounding, so the mixer is asked only in the rows
            // that play; the others rely on isPlaying().
            EXPECT_EQ(VolumeOf(std::string("audio/") + step.clip), Mix(step.masterVolumeBGM));
        }
    }
    EXPECT_TRUE(Sounding("audio/map_bgm").empty()) << "the old music stopped";
}

// Comparing the mixer channels before and after shows that the second start reuses the same
// channel. A second copy of the music layered over the first would make the lists differ.
TEST_F(SoundManagerTest, StartRestartsTheMusicInPlace) {
    sound->SetupBGM("map_bgm");
    sound->StartBGM();
    const auto channels = Sounding("audio/map_bgm");
    ASSERT_EQ(channels.size(), 1u);
    sound->StartBGM();
    EXPECT_EQ(Sounding("audio/map_bgm"), channels);
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheMasterVolumeTimesTheirOwn) {
    struct Case {
        float masterVolumeSFX, volume, heard;
    };
    // The heard volume is the product of the two, as in 0.8 x 0.5 = 0.4. The last row expects a
    // sound that plays at zero, which differs from the -1 reported for a clip that is not playing.
    const Case cases[] = {{0.8f, 0.5f, 0.4f}, {1, 0.35f, 0.35f}, {1, 1, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.masterVolumeSFX << " x " << c.volume);
        sound->SetVolumeSFX(c.masterVolumeSFX);
        sound->PlaySound("ending", c.volume);
        EXPECT_EQ(VolumeOf("audio/ending"), Mix(c.heard));
        // Silences this row's sound, so that the next row's VolumeOf cannot find a leftover
        // playback of the same clip.
        Channel("SFX")->Stop();
    }
}

// Two plays of "ding" count as two mixer channels even though effects share the single "SFX"
// entry, so a new effect must not cut off an earlier one.
TEST_F(SoundManagerTest, EffectsOverlapAndLeaveTheMusicAlone) {
    sound->SetupBGM("map_bgm");
    sound->StartBGM();
    sound->PlaySound("ding", 1);
    sound->PlaySound("ding", 1);
    sound->PlaySound("ending", 1);
    EXPECT_EQ(Sounding("audio/ding").size(), 2u);
    EXPECT_EQ(Sounding("audio/ending").size(), 1u);
    EXPECT_EQ(Sounding("audio/map_bgm").size(), 1u);
}

// An effect takes the master volume at the moment it starts: "ding" stays at 1 after the change,
// and only "ending" is heard at 0.5. Music differs, as its playing channel follows SetVolumeBGM at
// once.
TEST_F(SoundManagerTest, MasterEffectVolumeAppliesToLaterSoundsOnly) {
    sound->PlaySound("ding", 1);
    sound->SetVolumeSFX(0.5f);
    sound->PlaySound("ending", 1);
    EXPECT_EQ(VolumeOf("audio/ding"), Mix(1));
    EXPECT_EQ(VolumeOf("audio/ending"), Mix(0.5f));
}

TEST_F(SoundManagerTest, UnknownNamesAreIgnoredByEveryOperation) {
    sound->PlaySound("nope", 1);
    sound->PlaySound("", 1);
    sound->PlayRandomSound(std::vector<std::string>{"nope"}, 1);
    sound->PlayRandomSound(std::vector<std::string>{}, 1);
    sound->PlayRandomSound(std::vector<engine::Ref<AudioClipData>>{});
    // This data exists but its name matches no clip, while the next call passes a reference to
    // nothing; both have to be ignored.
    sound->PlaySound(engine::Ref<AudioClipData>(MakeClipData("", "nope", 1)));
    sound->PlaySound(engine::Ref<AudioClipData>());
    EXPECT_EQ(sound->PlayLoopSound("nope", 1), nullptr);
    // The empty table shows that a clip must be found before a player is made. A player created
    // first would leave an entry behind even though nothing was heard.
    EXPECT_TRUE(sound->playingSoundDic.empty());
}

TEST_F(SoundManagerTest, ClipDataPlaysByItsNameAtItsVolume) {
    struct Case {
        const char* label;
        const char* clipPath;
        const char* clip_Name;
        float volume;
        const char* heard;  // the clip that sounds; null: none
    };
    const Case cases[] = {
        {"by name", "", "ding", 0.5f, "audio/ding"},
        {"the clip's own name wins", "audio/ending", "ding", 0.5f, "audio/ending"},
        {"names no sound", "", "", 1, nullptr},
    };
    sound->SetVolumeSFX(0.8f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sound->PlaySound(
            engine::Ref<AudioClipData>(MakeClipData(c.clipPath, c.clip_Name, c.volume)));
        for (const char* path : {"audio/ding", "audio/ending"}) {
            const bool heard = c.heard && std::string(c.heard) == path;
            // -1 stands for a clip that is not sounding, so each row also checks that the other
            // clip stayed silent. For the first row "audio/ding" must be at 0.8 x 0.5 = 0.4 and
            // "audio/ending" at -1.
            EXPECT_EQ(VolumeOf(path), heard ? Mix(0.8f * c.volume) : -1) << path;
        }
        if (auto* effects = Channel("SFX")) effects->Stop();
    }
}

TEST_F(SoundManagerTest, DestroyedClipDataPlaysNothing) {
    engine::Ref<AudioClipData> data(MakeClipData("", "ding", 1));
    engine::Destroy(&data->gameObject());
    // Lets a frame pass between Destroy and the call, so PlaySound gets a reference whose target
    // is gone, not one that was null from the start.
    runtime.Frame();
    sound->PlaySound(data);
    EXPECT_TRUE(Sounding("audio/ding").empty());
}

TEST_F(SoundManagerTest, RandomNamesReachEveryElement) {
    // The fixed seed makes the draws the same on each run. With an even choice among three names,
    // the chance that 60 draws miss one of them is about 3 x (2/3)^60, far below one in a billion.
    engine::Random::InitState(7);
    const std::vector<std::string> names{"ding", "ending", "map_bgm"};
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        sound->PlayRandomSound(names, 0.5f);
        for (const auto& name : names) {
            // "map_bgm" is heard here as an effect: the clip table does not divide music from
            // effects, so either kind of call can play any clip in it.
            if (VolumeOf("audio/" + name) == Mix(0.5f)) heard.insert(name);
        }
        Channel("SFX")->Stop();
    }
    EXPECT_EQ(heard, (std::set<std::string>(names.begin(), names.end())));
}

TEST_F(SoundManagerTest, RandomClipDataPlaysAtFullVolumeNotItsOwn) {
    const std::vector<engine::Ref<AudioClipData>> one{
        engine::Ref<AudioClipData>(MakeClipData("", "ding", 0.2f))};
    sound->SetVolumeSFX(0.8f);
    sound->PlayRandomSound(one);
    EXPECT_EQ(VolumeOf("audio/ding"), Mix(0.8f));
}

TEST_F(SoundManagerTest, OneLoopingEffectChannelHandedToTheCaller) {
    sound->SetVolumeSFX(0.5f);
    engine::AudioSource* loop = sound->PlayLoopSound("ding", 0.5f);
    ASSERT_NE(loop, nullptr);
    // The key is the literal text "clip_Name", not the name of the clip. That is why there is one
    // loop at a time and the next call gets the same player back.
    EXPECT_EQ(loop, Channel("clip_Name"));
    EXPECT_TRUE(loop->loop);
    // The loop obeys the effects' master volume as well: 0.5 x 0.5 = 0.25.
    EXPECT_EQ(VolumeOf("audio/ding"), Mix(0.25f));

    EXPECT_EQ(sound->PlayLoopSound("ending", 1), loop) << "the same channel";
    EXPECT_TRUE(Sounding("audio/ding").empty()) << "the new loop replaces the old one";
    EXPECT_EQ(VolumeOf("audio/ending"), Mix(0.5f));

    // The loop goes on until someone stops it, and the returned player is the handle the caller
    // does that with.
    loop->Stop();
    EXPECT_TRUE(Sounding("audio/ending").empty());
}

TEST_F(SoundManagerTest, WithoutASoundObjectNothingPlays) {
    // Without this object no player can be made. SetupBGM therefore leaves no "BGM" entry, and
    // StartBGM has to cope with its absence just as it does before any setup.
    sound->soundObject = nullptr;
    sound->SetupBGM("map_bgm");
    sound->StartBGM();
    sound->PlaySound("ding", 1);
    EXPECT_EQ(sound->PlayLoopSound("ding", 1), nullptr);
    EXPECT_TRUE(sound->playingSoundDic.empty());
}

// A second manager (the next scene's) replaces the first, whose players go with its object.
TEST_F(SoundManagerTest, ANewerManagerSilencesAndRemovesTheOlder) {
    sound->SetupBGM("map_bgm");
    sound->StartBGM();
    sound->PlaySound("ding", 1);
    // These references do not keep their targets alive and turn false once the targets are
    // destroyed. They are taken now because a raw pointer could not be tested afterwards.
    const engine::Ref<SoundManager> old(sound);
    const engine::Ref<engine::GameObject> oldObject(sound->soundObject);

    engine::LogCapture log;
    auto* newer = MakeManager(kAllClips);
    // The older manager and its sound object are gone after this frame, so the fixture's sound
    // pointer must not be used below; the checks go through newer and the two references.
    runtime.Frame();

    // Compares the whole log, so the notice that an instance already exists must be the only
    // message of the handover.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"SoundManager: Dic 내에 동일한 인스턴스가 존재합니다."});
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(TaviSingleton::FindInstance<SoundManager>(), newer);
    EXPECT_TRUE(Sounding("audio/map_bgm").empty());
    EXPECT_TRUE(Sounding("audio/ding").empty());
    EXPECT_TRUE(newer->playingSoundDic.empty()) << "the new manager starts silent";
    EXPECT_FLOAT_EQ(newer->masterVolumeBGM, 1);
    EXPECT_FLOAT_EQ(newer->masterVolumeSFX, 1);
}

}  // namespace
