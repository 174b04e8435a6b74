/*
 * Puts a recording subclass in place of the Stage2 scene class to prove that play and its music
 * are already running when flavours and customers are set up. The game instance comes first, then
 * the sound manager with its clip, then the swap in the scene list, and the load last, because the
 * recorder must be listed before the stage is looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/SceneAPI.h"
#include "framework/SceneInstanceManager.h"
#include "framework/Scenes.h"
#include "framework/TaviGameInstance.h"
#include "game/sound/SoundTestSupport.h"
#include "shop/StagePhases.h"

namespace sound_test {
namespace {

// Stage 2, noting what is already running when its flavours and customers are set up.
class RecordingStage02 : public Stage02Scene {
public:
    std::vector<std::string> seen;

    void SetStageIceCream(const std::string& stageName) override {
        Note("flavours");
        Stage02Scene::SetStageIceCream(stageName);
    }
    void SetCustomer(const std::string& stageName) override {
        Note("customers");
        Stage02Scene::SetCustomer(stageName);
    }

private:
    void Note(const std::string& step) {
        // A null sceneInstance also casts to null, so "before play" covers both no phase and a
        // different phase.
        const bool playing = dynamic_cast<PlaySceneInstance*>(sceneInstance.get()) != nullptr;
        const bool music =
            !audio_test::ChannelsPlaying(*engine::AudioClip::Load("audio/stage_bgm2")).empty();
        seen.push_back(step + (playing ? " in play" : " before play") +
                       (music ? " with music" : " in silence"));
    }
};

using StageStart = SoundTest;

TEST_F(StageStart, PlayAndMusicComeBeforeFlavoursAndCustomers) {
    auto* game = engine::GameObject::Create("Game")->AddComponent<TaviGameInstance>();
    MakeManager({"audio/stage_bgm2"});
    // Bound by reference, so assigning to an element below changes the list the game itself reads.
    auto& list = TaviAPI::SceneAPI::sceneList();
    auto* stage = game->gameObject().AddComponent<RecordingStage02>();
    for (auto& scene : list)
        if (scene->GetSceneName() == "Stage2") scene = engine::Ref<SceneBase>(stage);
    WriteScene("Stage2", R"({"objects": [
        {"name": "Managers", "components": [{"type": "SceneInstanceManager"}]}]})");

    runtime.LoadSceneNow("Stage2");
    // Stops here if the swap did not take, since the recorder's notes would then say nothing about
    // the order.
    ASSERT_EQ(TaviSingleton::FindInstance<SceneInstanceManager>()->GetCurrentScene(), stage);
    EXPECT_EQ(stage->seen, (std::vector<std::string>{"flavours in play with music",
                                                     "customers in play with music"}));
}

}  // namespace
}  // namespace sound_test
