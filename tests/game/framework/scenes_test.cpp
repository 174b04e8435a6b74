/*
 * Checks which scene class answers to a loaded scene name, which phase it opens with and what it
 * reports to the offer wall. Loading a scene makes SceneInstanceManager expose the matching
 * SceneBase, whose sceneInstance holds the running phase; tests identify that phase by
 * dynamic_cast. The saved USER_LEVEL and the static beforeStageName carry over from scene to
 * scene, so the order of loads matters within a test. The last test swaps phases by hand and
 * records the order of their callbacks.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Scene.h"
#include "framework/SceneAPI.h"
#include "framework/SceneInstanceManager.h"
#include "framework/Scenes.h"
#include "framework/TaviSingleton.h"
#include "frontend/IntroSceneInstance.h"
#include "frontend/StoreFinder.h"
#include "shop/StagePhases.h"

namespace {

using Scenes = GameFixture;

// The lookup is dereferenced unchecked, so call this only while a SceneInstanceManager exists.
SceneBase* Current() { return TaviSingleton::FindInstance<SceneInstanceManager>()->GetCurrentScene(); }

TEST_F(Scenes, LoadingSceneSetsLevelZeroAndMovesToTheMap) {
    game.LoadScene("LoadingScene");
    game.Step(2);
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
    EXPECT_EQ(settings().GetInt("USER_LEVEL", -1), 1);
    // The loading scene reports level 0 and the map then raises it to 1, so both entries appear in
    // that order.
    EXPECT_EQ(offerWall, (std::vector<std::string>{"level 0", "level 1"}));
    EXPECT_TRUE(dynamic_cast<IntroSceneInstance*>(Current()->sceneInstance.get()))
        << "the first visit opens with the intro";
}

TEST_F(Scenes, EnteringAStageStartsPlayAndReportsIt) {
    game.LoadScene("Stage3");
    EXPECT_EQ(Current()->GetSceneName(), "Stage3");
    EXPECT_TRUE(dynamic_cast<PlaySceneInstance*>(Current()->sceneInstance.get()));
    EXPECT_EQ(offerWall, (std::vector<std::string>{"STAGE_03 0", "level 2"}));
}

TEST_F(Scenes, HigherLevelsAreLeftAlone) {
    // Level 5 lies above the 1 set by the map and the 2 set by a stage, so neither may overwrite
    // it and no level entry is reported.
    settings().SetInt("USER_LEVEL", 5);
    game.LoadScene("StageSelectScene");
    game.LoadScene("Stage1");
    EXPECT_EQ(settings().GetInt("USER_LEVEL", 0), 5);
    EXPECT_EQ(offerWall, (std::vector<std::string>{"STAGE_01 0"}));
}

TEST_F(Scenes, ComingBackFromAStageOpensTheMapAtItsStore) {
    game.LoadScene("Stage4");
    TaviSingleton::FindInstance<TaviGameInstance>()->ReturnToStageSelectScene();
    // The stage name is recorded during the call itself, before the step that changes the scene.
    EXPECT_EQ(TaviGameInstance::beforeStageName, "Stage4");
    game.Step();
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
    EXPECT_TRUE(dynamic_cast<PlaySceneInstance*>(Current()->sceneInstance.get()))
        << "no intro when coming back";
    EXPECT_EQ(game.Find<StoreFinder>("StoreFinder").index, 3);
}

TEST_F(Scenes, StoreIndexOfTheStageLeft) {
    // Stage numbers start at 1 and store indices at 0; a name that is no stage falls back to 0.
    for (auto [name, index] : std::vector<std::pair<std::string, int>>{
             {"Stage1", 0}, {"Stage2", 1}, {"Stage3", 2}, {"Stage4", 3}, {"Stage5", 4}, {"Map", 0}})
        EXPECT_EQ(StoreIndexOf(name), index) << name;
}

TEST_F(Scenes, UnknownSceneNameChangesNothing) {
    game.LoadScene("Stage1");
    SceneBase* before = Current();
    // Keeping the phase's address as well shows that an unknown name neither reloads the scene nor
    // restarts its phase.
    SceneInstanceBase* phase = before->sceneInstance.get();
    TaviSingleton::FindInstance<SceneInstanceManager>()->ChangeScene("Stage9");
    game.Step();
    EXPECT_EQ(game.runtime().activeScene().name(), "Stage1");
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(before->sceneInstance.get(), phase);
}

TEST_F(Scenes, SceneWithoutASceneClassHasNoCurrentScene) {
    game.LoadScene("Elsewhere");
    EXPECT_EQ(TaviAPI::SceneAPI::FindScene("Elsewhere"), nullptr);
    game.Step(3);  // no game instance, nothing forwarded, nothing fails
}

TEST_F(Scenes, SceneListFindsByNameAndByType) {
    game.LoadScene("Stage1");
    EXPECT_EQ(TaviAPI::SceneAPI::sceneList().size(), 6u);
    EXPECT_EQ(TaviAPI::SceneAPI::FindScene("Stage5"), TaviAPI::SceneAPI::FindScene<Stage05Scene>());
    EXPECT_EQ(TaviAPI::SceneAPI::FindScene("stage5"), nullptr) << "names match exactly";
}

struct Phase : SceneInstanceBase {
    // Static, so it is shared by every phase and outlives each test; clear it before use.
    static inline std::vector<std::string> log;
    std::string label;
    void Init() override { log.push_back(label + " init"); }
    void End() override { log.push_back(label + " end"); }
    void OnDestroy() override { log.push_back(label + " destroyed"); }
};
struct First : Phase {
    First() { label = "first"; }
};
struct Second : Phase {
    Second() { label = "second"; }
};

TEST_F(Scenes, ChangeInstanceEndsTheOldPhaseBeforeTheNewOneStarts) {
    Phase::log.clear();
    game.LoadScene("Stage1");
    SceneBase* scene = Current();
    scene->ChangeInstance<First>();
    scene->ChangeInstance<Second>();
    game.Step();
    // The old phase is ended before the new one's Init, but its OnDestroy comes last, so for a
    // while both objects exist side by side.
    EXPECT_EQ(Phase::log, (std::vector<std::string>{"first init", "first end", "second init",
                                             "first destroyed"}));
    EXPECT_TRUE(dynamic_cast<Second*>(scene->sceneInstance.get()));
}

}  // namespace
