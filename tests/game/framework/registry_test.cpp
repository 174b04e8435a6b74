/*
 * Drives the game runtime to pin down what happens when a second copy of a singleton component
 * appears, that the game instance outlives scene loads, and that each frame is forwarded to
 * registered objects exactly once. Singleton tests add a component twice on separate objects, then
 * step the game before checking what was destroyed. engine::Ref handles are taken beforehand
 * because raw pointers to the older copy would dangle. The Ladder rows instead seed saved
 * settings, call StageClear and read the settings and offer wall reports back.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Scene.h"
#include "engine/services/LogCapture.h"
#include "framework/CoroutineAPI.h"
#include "framework/CoroutineManager.h"
#include "framework/SceneAPI.h"
#include "framework/TaviSingleton.h"
#include "objects/ObjectBase.h"

namespace {

using SingletonRegistry = GameFixture;

TEST_F(SingletonRegistry, NewerManagerReplacesTheOlderAndSaysSo) {
    // Must exist before the second manager is added, because the message is logged while that
    // component is being created.
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("A")->AddComponent<CoroutineManager>();
    engine::Ref<CoroutineManager> firstRef(first);
    auto* second = engine::GameObject::Create("B")->AddComponent<CoroutineManager>();
    // Checked before any step: the newer manager takes over as soon as it is added, while the
    // older one is gone only after the frame below.
    EXPECT_EQ(TaviSingleton::FindInstance<CoroutineManager>(), second);
    EXPECT_EQ(
        log.texts(),
        (std::vector<std::string>{"CoroutineManager: Dic 내에 동일한 인스턴스가 존재합니다."}));
    game.Step();
    EXPECT_FALSE(firstRef) << "the older behaviour is destroyed";
    EXPECT_NE(engine::GameObject::Find("A"), nullptr) << "its object stays";
}

TEST_F(SingletonRegistry, NewerGameInstanceTakesTheWholeOldObjectQuietly) {
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("Old")->AddComponent<TaviGameInstance>();
    engine::Ref<engine::GameObject> oldObject(&first->gameObject());
    // Reading the list here fills it from the first game instance, so the loop at the end can tell
    // a rebuilt list from one left over.
    EXPECT_EQ(TaviAPI::SceneAPI::sceneList().size(), 6u);
    auto* second = engine::GameObject::Create("New")->AddComponent<TaviGameInstance>();
    EXPECT_TRUE(log.texts().empty());
    game.Step();
    EXPECT_FALSE(oldObject) << "scene classes and phases go with it";
    EXPECT_EQ(TaviSingleton::FindInstance<TaviGameInstance>(), second);
    for (const auto& scene : TaviAPI::SceneAPI::sceneList())
        EXPECT_EQ(&scene->gameObject(), &second->gameObject())
            << "the list is rebuilt on the new one";
}

TEST_F(SingletonRegistry, ManagersSurviveSceneLoads) {
    game.LoadScene("Stage1");
    auto* game1 = TaviSingleton::FindInstance<TaviGameInstance>();
    ASSERT_NE(game1, nullptr);
    EXPECT_EQ(&game1->gameObject().scene(), &game.runtime().keptScene());
}

// Counts the registry's frame and fixed-step walks, and the engine's fixed steps beside them.
struct WalkCounter : ObjectBase {
    int updates = 0, fixedUpdates = 0, engineFixedSteps = 0;
    void PassiveUpdate() override { ++updates; }
    void PassiveFixedUpdate() override { ++fixedUpdates; }

protected:
    void FixedUpdate() override { ++engineFixedSteps; }
};

TEST_F(SingletonRegistry, TheGameRunsOncePerFrameAcrossASceneLoad) {
    game.LoadScene("Stage1");
    auto* holder = engine::GameObject::Create("Counter");
    // Without this the counter would be unloaded with Stage1 and the pointer used in the loop
    // would dangle.
    engine::DontDestroyOnLoad(holder);
    auto* counter = holder->AddComponent<WalkCounter>();
    game.Step();  // registers the counter
    for (const char* next : {"Stage3", "StageSelectScene", "Stage4"}) {
        SCOPED_TRACE(next);
        // Baselines are taken anew for each load, so every round is judged alone: three steps must
        // add exactly 3 updates, and a second forwarder alive for even one frame would add more.
        const int updates = counter->updates, fixedUpdates = counter->fixedUpdates,
                  fixedSteps = counter->engineFixedSteps;
        game.runtime().LoadScene(next);
        game.Step(3);
        ASSERT_EQ(game.runtime().activeScene().name(), next);
        EXPECT_EQ(counter->updates - updates, 3) << "the old game instance forwarded too";
        // Compared with the engine's own count because a frame may hold no fixed step or several,
        // so no fixed number could be expected.
        EXPECT_EQ(counter->fixedUpdates - fixedUpdates, counter->engineFixedSteps - fixedSteps);
    }
}

struct LadderRow {
    std::optional<int> level;  // none: the key is absent
    int count;
    int wantLevel, wantCount;
    bool reported;
};
void PrintTo(const LadderRow& c, std::ostream* os) {
    *os << "level_" << (c.level ? std::to_string(*c.level) : "none") << "_count_" << c.count;
}

class Ladder : public GameFixture, public ::testing::WithParamInterface<LadderRow> {};

TEST_P(Ladder, AClearCountsAndClimbsAtMostOneStep) {
    const LadderRow& row = GetParam();
    // With no value the key is left unset, so StageClear falls back on its own default; that row
    // must end like the one with a stored 2, at level 3.
    if (row.level) settings().SetInt("USER_LEVEL", *row.level);
    settings().SetInt("CLEAR_COUNT", row.count);
    engine::GameObject::Create("G")->AddComponent<TaviGameInstance>()->StageClear();
    EXPECT_EQ(settings().GetInt("CLEAR_COUNT", 0), row.wantCount);
    // The fallback of -1 matches no expected level, so a key that was never written fails the
    // check.
    EXPECT_EQ(settings().GetInt("USER_LEVEL", -1), row.wantLevel);
    EXPECT_EQ(offerWall.size(), row.reported ? 1u : 0u);
}

// The count saved before the clear decides the climb. At level 3 a saved 3 becomes 4 and climbs,
// while a saved 2 becomes 3 and stays, so reaching 3 with this very clear is not enough. Levels 5
// and 8 are probed on both sides in the same way, and level 9 stays put even at 500.
INSTANTIATE_TEST_SUITE_P(
    Rows, Ladder,
    ::testing::Values(LadderRow{std::nullopt, 0, 3, 1, true}, LadderRow{2, 0, 3, 1, true},
                      LadderRow{3, 3, 4, 4, true}, LadderRow{3, 2, 3, 3, false},
                      LadderRow{4, 5, 5, 6, true}, LadderRow{5, 10, 6, 11, true},
                      LadderRow{5, 9, 5, 10, false}, LadderRow{6, 20, 7, 21, true},
                      LadderRow{7, 50, 8, 51, true}, LadderRow{8, 100, 9, 101, true},
                      LadderRow{8, 99, 8, 100, false}, LadderRow{9, 500, 9, 501, false}));

TEST(WaitCache, OneInstructionPerDuration) {
    using TaviAPI::CoroutineAPI;
    // Addresses are compared, not values: equal durations must yield the very same object.
    EXPECT_EQ(&CoroutineAPI::WaitForSeconds(0.5f), &CoroutineAPI::WaitForSeconds(0.5f));
    EXPECT_NE(&CoroutineAPI::WaitForSeconds(0.5f), &CoroutineAPI::WaitForSeconds(0.25f));
    EXPECT_EQ(CoroutineAPI::WaitForSeconds(0.25f).seconds, 0.25f);
}

TEST_F(SingletonRegistry, ClearExitWithoutAnAdsManagerStillGoesBackToTheMap) {
    game.LoadScene("Stage3");
    // The exit only asks for the map; the step below carries the change out.
    TaviSingleton::FindInstance<TaviGameInstance>()->OnStageClearExit();
    game.Step();
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
    EXPECT_EQ(TaviGameInstance::beforeStageName, "Stage3");
}

}  // namespace
