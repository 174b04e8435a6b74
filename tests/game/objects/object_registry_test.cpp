/*
 * Checks how object behaviours live in the one shared object list, from creation to purge. A new
 * behaviour enters the list at the next game step, and the update walks then reach it there.
 * Destroying it through its own methods only sets a flag; a later step removes flagged entries, a
 * limited number per frame. Objects that vanish in another way, with their parent or their scene,
 * leave an empty entry behind that walks and searches must skip. Most tests therefore step once
 * after creating objects, before they look at the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/CaughtFailures.h"
#include "game/PlayTestSupport.h"

namespace play_test {
namespace {

using TaviAPI::ObjectAPI;
using Registry = PlayTest;

// Counts entries and not living objects, so an entry whose object is already gone still adds one.
std::size_t ListSize() { return ObjectAPI::GetTaviObjectList().size(); }

// Counts its updates in a counter that outlives it.
class CountingObject : public ObjectBase {
public:
    std::shared_ptr<int> updates = std::make_shared<int>(0);
    void PassiveUpdate() override { ++*updates; }
};

// Creates one CountingObject in its first update.
class SpawningObject : public ObjectBase {
public:
    engine::Ref<CountingObject> spawned;
    void PassiveUpdate() override {
        // The reference turns false again if the spawned object is destroyed, so a later update
        // would then create a new one.
        if (!spawned)
            spawned = engine::GameObject::Create("Spawned")->AddComponent<CountingObject>();
    }
};

// Counts every walk that reaches it; throws in the ones it is told to.
class WalkedObject : public InteractionObjectBase {
public:
    bool throws = false;
    Calls calls;
    int fixedUpdates = 0;
    void PassiveUpdate() override { Call(calls.update); }
    void PassiveFixedUpdate() override { Call(fixedUpdates); }
    void InteractionPlay() override { Call(calls.play); }

private:
    // Counts before it throws, so a call that fails is still seen by the test.
    void Call(int& count) {
        ++count;
        if (throws) throw std::runtime_error("broken object");
    }
};

TEST_F(Registry, AThrowEndsThatStepsWalkAndTheNextStepWalksAgain) {
    auto make = [](const char* name) {
        auto* o = engine::GameObject::Create(name)->AddComponent<WalkedObject>();
        o->InteractionBegin();
        return o;
    };
    // Creation order is list order here, which puts one object on each side of the one that
    // throws.
    WalkedObject* before = make("Before");
    WalkedObject* broken = make("Broken");
    WalkedObject* after = make("After");
    broken->throws = true;
    game.Step();  // registers them (and walks once)
    // The registering step has already walked the list, so its calls are wiped and the counts
    // below come from the explicit walks alone.
    before->calls = broken->calls = after->calls = {};
    before->fixedUpdates = broken->fixedUpdates = after->fixedUpdates = 0;

    // Set up after the registering step, so the failures of that step are not among the six
    // expected below.
    CaughtFailures failures;
    for (int step = 1; step <= 3; ++step) {
        // The walks are called directly instead of through a game step, which gives exactly one
        // update and one fixed update per round.
        ObjectManager::PassiveUpdate_FromObjectList();
        ObjectManager::PassiveFixedUpdate_FromObjectList();
    }
    EXPECT_EQ(before->calls.update, 3) << "every step walks from the start";
    EXPECT_EQ(broken->calls.update, 3);
    EXPECT_EQ(after->calls.update, 0) << "the walk ends at the throw";
    EXPECT_EQ(before->fixedUpdates, 3);
    EXPECT_EQ(after->fixedUpdates, 0);
    // Three rounds of two walks give six failures, one each, because a walk stops at its first
    // throw.
    EXPECT_EQ(failures.texts(), std::vector<std::string>(6, "broken object"));

    EXPECT_THROW(ObjectManager::AllInteractionObjectPlay(), std::runtime_error)
        << "the interaction walk leaves its failures to the caller";
    EXPECT_EQ(before->calls.play, 1);
    EXPECT_EQ(after->calls.play, 0);
    // Still six: the exception that reached the caller was not recorded as well.
    EXPECT_EQ(failures.texts().size(), 6u);
}

TEST_F(Registry, PurgesAtMost128FlaggedObjectsPerFrame) {
    const struct {
        const char* name;
        // A pointer to the flagging method lets both ways of destroying run through the same test
        // body.
        void (ObjectBase::*flag)();
        bool sceneObjectsGo;
    } cases[] = {
        {"whole scene objects", &ObjectBase::SelfDestroy, true},
        {"behaviours only", &ObjectBase::SelfDestroyOnlyScript, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops entries left by the case before, so that the sizes below count this case's 200
        // objects alone.
        ObjectAPI::GetTaviObjectList().clear();
        // References and not raw pointers, because they turn false once their target is destroyed,
        // and that is what gets counted below.
        std::vector<engine::Ref<CountingObject>> flagged;
        std::vector<engine::Ref<engine::GameObject>> holders;
        for (int i = 0; i < 200; ++i) {
            auto* go = engine::GameObject::Create("Flagged");
            holders.emplace_back(go);
            flagged.emplace_back(go->AddComponent<CountingObject>());
        }
        game.Step();
        ASSERT_EQ(ListSize(), 200u);
        for (auto& o : flagged) (o.get()->*c.flag)();
        // The flag is readable at once, although the object itself lives on until the purge.
        EXPECT_TRUE(flagged[0]->IsDestroy());

        const auto alive = [](const auto& refs) {
            int n = 0;
            for (const auto& r : refs) n += r ? 1 : 0;
            return n;
        };
        game.Step();
        // 200 flagged entries less the 128 of one frame leave 72; the next step takes those, as
        // they fit within the limit.
        EXPECT_EQ(ListSize(), 72u);
        EXPECT_EQ(alive(flagged), 72);
        // When only the behaviour is destroyed, all 200 scene objects must outlive it.
        EXPECT_EQ(alive(holders), c.sceneObjectsGo ? 72 : 200);
        game.Step();
        EXPECT_EQ(ListSize(), 0u);
        EXPECT_EQ(alive(flagged), 0);
        EXPECT_EQ(alive(holders), c.sceneObjectsGo ? 0 : 200);
    }
}

TEST_F(Registry, ObjectCreatedDuringAnUpdateIsFirstUpdatedNextFrame) {
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<SpawningObject>();
    game.Step();  // registers the spawner and updates it: it spawns
    ASSERT_TRUE(spawner->spawned);
    // Zero shows that the walk which created the object did not go on to reach it.
    EXPECT_EQ(*spawner->spawned->updates, 0);
    game.Step();
    EXPECT_EQ(*spawner->spawned->updates, 1);
}

TEST_F(Registry, FlaggedObjectIsStillUpdatedUntilThePurge) {
    auto* counting = engine::GameObject::Create("Counting")->AddComponent<CountingObject>();
    game.Step();
    counting->SelfDestroy();
    // Walks without a full step, which would also purge the object; the count of two is one update
    // from the registering step and one made after flagging.
    ObjectManager::PassiveUpdate_FromObjectList();
    EXPECT_EQ(*counting->updates, 2);
}

TEST_F(Registry, SelfDestroyEndsARunningInteractionOnce) {
    const struct {
        const char* name;
        bool interacting;
        void (ObjectBase::*destroy)();
        int ends;
    } cases[] = {
        {"interacting, whole object", true, &ObjectBase::SelfDestroy, 1},
        {"interacting, behaviour only", true, &ObjectBase::SelfDestroyOnlyScript, 1},
        {"idle", false, &ObjectBase::SelfDestroy, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* probe = engine::GameObject::Create("Probe")->AddComponent<DragProbe>();
        if (c.interacting) probe->InteractionBegin();
        (probe->*c.destroy)();
        EXPECT_EQ(probe->calls.end, c.ends);
        EXPECT_FALSE(probe->interactionActive());
        EXPECT_TRUE(probe->IsDestroy());
    }
}

TEST_F(Registry, SelfDestroyTakesEveryObjectBehaviourOfTheObject) {
    auto* go = engine::GameObject::Create("Customer");
    auto* counting = go->AddComponent<CountingObject>();
    auto* drag = go->AddComponent<DragProbe>();
    auto* tap = go->AddComponent<TapProbe>();
    auto* child = engine::GameObject::Create("Bubble", &go->transform())->AddComponent<TapProbe>();
    engine::Ref<engine::GameObject> object(go);
    game.Step();
    ASSERT_EQ(ListSize(), 4u);
    drag->InteractionBegin();
    // Called on a behaviour that is not interacting, to tell flagging its siblings apart from
    // ending their interactions.
    tap->SelfDestroy();
    EXPECT_TRUE(counting->IsDestroy() && drag->IsDestroy() && tap->IsDestroy());
    EXPECT_FALSE(child->IsDestroy()) << "children are not flagged";
    EXPECT_EQ(drag->calls.end, 0) << "only the called behaviour ends its interaction";
    game.Step();
    EXPECT_FALSE(object) << "purged and destroyed once all three entries went";
    ASSERT_EQ(ListSize(), 1u) << "the three flagged entries were purged";
    EXPECT_FALSE(ObjectAPI::GetTaviObjectList()[0]) << "the child went with its parent";
}

TEST_F(Registry, ObjectsOfAnOldSceneAreNotUpdatedButStayListed) {
    auto* counting = engine::GameObject::Create("Old")->AddComponent<CountingObject>();
    // Copied before the scene change, because the behaviour and its own pointer to the counter go
    // with the old scene.
    std::shared_ptr<int> updates = counting->updates;
    game.Step();
    ASSERT_EQ(*updates, 1);
    game.LoadSceneFile(engine::testing::FixturesFolder() / "objects/scenes/Next.scene.json");
    game.Step(3);
    EXPECT_EQ(*updates, 1);
    ASSERT_EQ(ListSize(), 1u);
    EXPECT_FALSE(ObjectAPI::GetTaviObjectList()[0]);
}

TEST_F(Registry, CreateGameObjectBeginsTheCopysInteractionsOnlyWhenAsked) {
    auto* original = engine::GameObject::Create("Original");
    original->SetActive(false);
    original->transform().SetLocalPosition({1, 2, 0});
    original->AddComponent<TapProbe>();
    original->AddComponent<DragProbe>();
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    for (bool isBegin : {true, false}) {
        SCOPED_TRACE(isBegin ? "begin" : "no begin");
        engine::GameObject* copy =
            objects->CreateGameObject(original, &parent->transform(), isBegin);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().parent(), &parent->transform());
        // The local position is kept: under a parent at (10, 0, 0) the copy stays at local (1, 2,
        // 0) and is not shifted to hold its world place.
        EXPECT_EQ(copy->transform().localPosition(), engine::Vec3(1, 2, 0));
        EXPECT_EQ(copy->GetComponent<TapProbe>()->calls.begin, isBegin ? 1 : 0);
        EXPECT_EQ(copy->GetComponent<DragProbe>()->calls.begin, isBegin ? 1 : 0);
        EXPECT_EQ(copy->GetComponent<DragProbe>()->interactionActive(), isBegin);
    }
    EXPECT_EQ(objects->CreateGameObject(nullptr), nullptr);
}

TEST_F(Registry, FindObjectSkipsDestroyedEntries) {
    EXPECT_EQ(ObjectAPI::FindObject<TapProbe>(), nullptr);
    auto* first = engine::GameObject::Create("First")->AddComponent<TapProbe>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<TapProbe>();
    game.Step();
    ASSERT_EQ(ObjectAPI::FindObject<TapProbe>(), first);
    // Destroyed through the engine without being flagged, so the search has to pass over an
    // emptied entry to reach the second probe.
    engine::Destroy(first);
    game.Step();
    EXPECT_EQ(ObjectAPI::FindObject<TapProbe>(), second);
}

// No step is needed here, since this search goes through the transform's children and not through
// the object list.
TEST_F(Registry, FindObjectInChildLooksAtDirectChildrenOnly) {
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child", &root->transform());
    engine::GameObject::Create("Grandchild", &child->transform())->AddComponent<TapProbe>();
    EXPECT_EQ(ObjectAPI::FindObjectInChild<TapProbe>(root->transform()), nullptr);
    EXPECT_FALSE(ObjectAPI::IsValidObjectTypeInChild<TapProbe>(root->transform()));

    // The first child has no probe of its own, so the search must carry on past it to the second.
    auto* second = engine::GameObject::Create("Second", &root->transform());
    auto* probe = second->AddComponent<TapProbe>();
    EXPECT_EQ(ObjectAPI::FindObjectInChild<TapProbe>(root->transform()), probe);
    EXPECT_TRUE(ObjectAPI::IsValidObjectTypeInChild<TapProbe>(root->transform()));
}

}  // namespace
}  // namespace play_test
