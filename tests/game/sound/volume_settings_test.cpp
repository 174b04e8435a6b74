// The player's volumes and mute: kept in the settings store, applied at once to the playing
// music and to every sound manager that starts later.
#include <gtest/gtest.h>

#include "ads/SoundSettings.h"
#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "game/sound/SoundTestSupport.h"
#include "sound/VolumeSettings.h"

namespace {

class Volumes : public sound_test::SoundTest {
protected:
    engine::Settings& store() { return runtime.settings(); }
};

// Levels are stored as whole numbers from 0 to 100 and move by 20. Seven steps down from 100 would
// give -40 but stop at 0, and one step up then gives 20. Effects go down to 80, and nine steps up
// stop at 100.
TEST_F(Volumes, StepsStayWithinTheRangeAndAreKept) {
    auto* controls = engine::GameObject::Create("Setup")->AddComponent<SoundSettings>();
    for (int i = 0; i < 7; ++i) controls->MusicDown();
    // The default of -1 lies outside the range, so a key that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(store().GetInt(VolumeSettings::kMusicKey, -1), 0);
    controls->MusicUp();
    controls->EffectsDown();
    for (int i = 0; i < 9; ++i) controls->EffectsUp();
    EXPECT_EQ(store().GetInt(VolumeSettings::kMusicKey, -1), 20);
    EXPECT_EQ(store().GetInt(VolumeSettings::kEffectsKey, -1), 100);
}

TEST_F(Volumes, TheMusicPlayingFollowsAndMuteSilencesIt) {
    SoundManager* sound = MakeManager({"audio/map_bgm"});
    sound->SetupBGM("map_bgm");
    sound->StartBGM();
    auto* controls = engine::GameObject::Create("Setup")->AddComponent<SoundSettings>();
    controls->MusicDown();
    controls->MusicDown();
    // Two steps take the level from 100 to 60, which reaches the manager as 0.6.
    EXPECT_FLOAT_EQ(sound->masterVolumeBGM, 0.6f);
    EXPECT_EQ(VolumeOf("audio/map_bgm"), engine::AudioSystem::MixVolume(0.6f));
    // Mute brings both master volumes to 0 but leaves the chosen levels alone, so the second
    // toggle can restore 0.6 for music and 1 for effects.
    controls->ToggleMute();
    EXPECT_EQ(VolumeOf("audio/map_bgm"), 0);
    EXPECT_FLOAT_EQ(sound->masterVolumeSFX, 0);
    controls->ToggleMute();
    EXPECT_FLOAT_EQ(sound->masterVolumeBGM, 0.6f);
    EXPECT_FLOAT_EQ(sound->masterVolumeSFX, 1);
}

TEST_F(Volumes, ALaterManagerStartsAtTheStoredVolumes) {
    // Written straight to the store before the manager exists, so it has to read the levels when
    // it starts: 40 becomes 0.4 and 80 becomes 0.8.
    store().SetInt(VolumeSettings::kMusicKey, 40);
    store().SetInt(VolumeSettings::kEffectsKey, 80);
    SoundManager* sound = MakeManager({});
    EXPECT_FLOAT_EQ(sound->masterVolumeBGM, 0.4f);
    EXPECT_FLOAT_EQ(sound->masterVolumeSFX, 0.8f);
    // Mute wins over the stored levels, which are still 40 and 80 when the next manager starts at
    // 0.
    store().SetInt(VolumeSettings::kMuteKey, 1);
    SoundManager* muted = MakeManager({});
    EXPECT_FLOAT_EQ(muted->masterVolumeBGM, 0);
    EXPECT_FLOAT_EQ(muted->masterVolumeSFX, 0);
}

}  // namespace
