/*
 * Records the callbacks of a test behaviour as strings and compares them with the order that the
 * engine promises. Recorders append to one shared list, which tests clear between phases so that
 * each comparison covers just the latest step. Waking and enabling happen inside the call that
 * causes them, while Start, updates and destruction wait for a frame. Frames are a fixed 1/60 s,
 * which makes it predictable which of them contain a fixed step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Shared by all recorders and by the tests in this process, so the fixture empties it before each
// test.
std::vector<std::string> events;

// Writes one entry per callback, made of its label and the callback's name. The entries show both
// the order within one object and which object was called.
class Recorder : public Behaviour {
public:
    // Awake and OnEnable can run inside AddComponent, before the caller can set a label, so those
    // entries then carry this default.
    std::string label = "r";

protected:
    void Awake() override { events.push_back(label + ".Awake"); }
    void OnEnable() override { events.push_back(label + ".OnEnable"); }
    void Start() override { events.push_back(label + ".Start"); }
    void FixedUpdate() override { events.push_back(label + ".FixedUpdate"); }
    void Update() override { events.push_back(label + ".Update"); }
    void LateUpdate() override { events.push_back(label + ".LateUpdate"); }
    void OnDisable() override { events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { events.push_back(label + ".OnDestroy"); }
    void Delayed() { events.push_back(label + ".Invoke"); }
    // Invoke finds its target by name, so Delayed has to be listed here.
    void Methods(MethodTable& m) override { m("Delayed", &Recorder::Delayed); }

public:
    // Passes through three kinds of wait in turn, logging after each, so the entries show where in
    // a frame each one resumes.
    Routine Waits() {
        events.push_back(label + ".routine start");
        co_await WaitForFixedUpdate();
        events.push_back(label + ".after fixed step");
        co_await NextFrame();
        events.push_back(label + ".next frame");
        co_await WaitForEndOfFrame();
        events.push_back(label + ".end of frame");
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    engine::testing::Driver game;
    // Refers into game, so it must be declared after it.
    Runtime& runtime = game.runtime();
};

TEST_F(Lifecycle, CallbacksRunInFrameOrder) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    events.clear();

    // Frame 1 (1/60 s): no fixed step is due yet (0.02 s).
    runtime.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    events.clear();

    // Frame 2 reaches 2/60 s > 0.02 s: one fixed step before Update. The routine resumes
    // after the fixed step's physics, then after Update in the next frame, then at the end
    // of that frame; delayed calls run after the routines.
    r->StartCoroutine(r->Waits());
    r->Invoke("Delayed", 0);
    runtime.Frame();
    // The routine's first entry comes from StartCoroutine itself, before the frame begins. Invoke
    // with a delay of 0 still waits for the frame and runs after Update.
    EXPECT_EQ(events, (std::vector<std::string>{"r.routine start", "r.FixedUpdate",
                                                "r.after fixed step", "r.Update", "r.Invoke",
                                                "r.LateUpdate"}));
    events.clear();
    runtime.Frame();
    // Frame 3 reaches 3/60 = 0.05 s and passes the second fixed step at 0.04 s, so FixedUpdate
    // runs once more.
    EXPECT_EQ(events, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.next frame",
                                                "r.LateUpdate", "r.end of frame"}));
    events.clear();

    Destroy(r);
    EXPECT_TRUE(Ref<Recorder>(r)) << "destruction waits for the end of the frame";
    // A Ref made after Destroy but before the frame ends still reads as alive. Once the frame has
    // run, r itself dangles and only ref may be used.
    Ref<Recorder> ref(r);
    runtime.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events.back(), "r.OnDestroy");
    // The component still gets its normal callbacks in its last frame, so only the final two
    // entries are checked: it is disabled first, then destroyed.
    EXPECT_EQ(events[events.size() - 2], "r.OnDisable");
    EXPECT_THROW((void)ref->label, MissingReference);
}

// Nothing wakes while a parent is inactive, even if the child itself was never switched off.
// Activating the parent wakes the child inside the SetActive call, with no frame needed. No frame
// runs while it is active, so Start never comes.
TEST_F(Lifecycle, InactiveObjectsWakeWhenActivated) {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    events.clear();
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable"}));
    events.clear();
    runtime.Frame();
    EXPECT_TRUE(events.empty()) << "inactive behaviours neither start nor update";
}

// The first frame passes with the behaviour disabled, so its Start stays pending. Enabling gives
// OnEnable at once, and the next frame runs Start ahead of the fixed step that falls due at 2/60
// s.
TEST_F(Lifecycle, DisabledBehaviourStartsWhenEnabled) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->SetEnabled(false);
    runtime.Frame();
    events.clear();
    r->SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate",
                                                "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            // Limits the spawning to one object; otherwise the second frame would create another
            // and add its entries.
            if (done) return;
            done = true;
            GameObject::Create("B")->AddComponent<Recorder>()->label = "b";
        }
    };
    GameObject::Create("A")->AddComponent<Spawner>();
    // B appears during Update, so it gets neither Start nor LateUpdate in this frame. The exact
    // comparison below would catch either.
    runtime.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}))
        << "created objects wake at once under their default label";
    events.clear();
    runtime.Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}));
}

// The exception must not leave Frame, which would fail the test, and the other object must still
// get its Update in the same frame.
TEST_F(Lifecycle, ExceptionInCallbackIsContained) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>();
    runtime.Frame();
    EXPECT_NE(std::find(events.begin(), events.end(), "r.Update"), events.end())
        << "the frame goes on after a failing callback";
}

// Only the parent is destroyed by name. Counting exactly one OnDestroy for each label catches a
// child that is skipped as well as one torn down twice.
TEST_F(Lifecycle, DestroyingAnObjectTearsDownChildren) {
    auto* parent = GameObject::Create("P");
    auto* a = parent->AddComponent<Recorder>();
    a->label = "p";
    auto* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    Ref<GameObject> childRef(child);
    events.clear();
    Destroy(parent);
    runtime.Frame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "p.OnDestroy"), 1);
}

}  // namespace
