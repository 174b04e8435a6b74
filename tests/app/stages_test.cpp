// The five stages as the game ships them: each starts its own tune and offers its own flavours.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Application.h"
#include "engine/testing/Driver.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "sound/SoundManager.h"

namespace {

// The scene name is also the key to the stage's entry in the scene data; the tune is the expected
// clip name.
struct StageCase {
    const char* scene;
    const char* tune;
};
// Lets GoogleTest name the scene in a failure where it would otherwise print the struct's bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.scene; }

class Stages : public ::testing::TestWithParam<StageCase> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    engine::testing::Driver game;
};

TEST_P(Stages, StartTheirTuneAndOfferTheirFlavours) {
    game.LoadScene(GetParam().scene);
    game.Step(2);
    ASSERT_FALSE(engine::Application::QuitRequested()) << engine::Application::failure();

    auto* sound = TaviSingleton::FindInstance<SoundManager>();
    ASSERT_NE(sound, nullptr);
    // Looked up with find, so that a missing tune fails the assertion below and is not added by
    // the lookup.
    const auto bgm = sound->playingSoundDic.find("BGM");
    ASSERT_NE(bgm, sound->playingSoundDic.end());
    ASSERT_TRUE(bgm->second->clip);
    EXPECT_EQ(bgm->second->clip->name(), GetParam().tune);
    EXPECT_TRUE(bgm->second->isPlaying());
    EXPECT_TRUE(bgm->second->loop);

    auto* data = TaviSingleton::FindInstance<DataManager>();
    ASSERT_NE(data, nullptr);
    const auto& list = data->sceneDataDic().at(GetParam().scene)->iceCreamIndexList;
    // With equal sizes, the loop over the list also covers every entry of the map. Positions must
    // run from 0 without a gap, as at() throws on a missing key.
    ASSERT_EQ(data->stageIceCreamDataDic().size(), list.size());
    for (std::size_t p = 0; p < list.size(); ++p) {
        const auto& flavour = data->stageIceCreamDataDic().at(static_cast<int>(p));
        // Order counts: the flavour at position p must be the one listed at p.
        EXPECT_EQ(flavour->index, list[p]);
        // Each flavour needs exactly three sprites under its name.
        EXPECT_EQ(data->spriteDic().at(flavour->sName).size(), 3u) << flavour->sName;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Stages,
                         ::testing::Values(StageCase{"Stage1", "Good_Starts"},
                                           StageCase{"Stage2", "stage_bgm2"},
                                           StageCase{"Stage3", "stage_bgm3"},
                                           StageCase{"Stage4", "stage_bgm4"},
                                           StageCase{"Stage5", "stage_bgm5"}));

}  // namespace
