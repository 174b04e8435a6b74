/*
 * Starts effects that lack something they need, or lose it while running, and checks how the
 * object registry copes. In each case a host carries the effect, a second object can be destroyed
 * under it, and a witness registered later shows whether the walks still get past the failing
 * effect. The effect must disappear, report one failure naming its type and host, and leave the
 * witness called on every step. The order matters: place, register, start and break, then let a
 * frame finish the destruction before counting.
 */
#include <gmock/gmock.h>

#include <functional>

#include "effects/Rotate_TargetObject.h"
#include "effects/SetColorSmooth_Object.h"
#include "effects/SetPositionSmooth_Object.h"
#include "effects/SetPosition_Object.h"
#include "effects/SetScaleSmooth_Object.h"
#include "game/CaughtFailures.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;

namespace {

// Registered after the broken effect: counts the walks that reach it.
struct Witness : InteractionObjectBase {
    // Two counters, because the fixed-step walk and the interaction walk are separate and a
    // failure could stop one without the other.
    int fixedUpdates = 0, plays = 0;
    void PassiveFixedUpdate() override { ++fixedUpdates; }
    void InteractionPlay() override { ++plays; }
};

// One row of the case table. The type is the text expected in the failure message, and the two
// functions are apart because the effect has to be registered between placing and starting it.
struct BrokenEffect {
    const char* name;
    const char* type;
    // Places the effect on `host`, starts it and breaks it by destroying `other` (or by
    // leaving out what it needs).
    std::function<ObjectBase*(GameObject& host, GameObject& other)> place;
    std::function<void(ObjectBase&, GameObject& other)> startAndBreak;
};

class BrokenEffects : public EffectsTest {};

// An effect whose target, moved object or renderer is gone ends itself at its first failing
// step and says so once; the objects after it go on being walked.
TEST_F(BrokenEffects, EndThemselvesOnceAndLeaveTheOthersRunning) {
    const BrokenEffect cases[] = {
        {"colour pulse without a renderer", "SetColorSmooth_Object",
         [](GameObject& host, GameObject&) {
             // The host is a bare object, so there is no renderer whose colour could be changed.
             auto* fx = host.AddComponent<SetColorSmooth_Object>();
             fx->time = 1;
             return fx;
         },
         [](ObjectBase& fx, GameObject&) {
             // Starting must not throw; the failure is expected later, from a step of the walk,
             // where it can be caught and reported.
             EXPECT_NO_THROW(static_cast<SetColorSmooth_Object&>(fx).ActiveScript());
         }},
        {"scale pulse whose transform was destroyed", "SetScaleSmooth_Object",
         [](GameObject& host, GameObject& other) {
             auto* fx = host.AddComponent<SetScaleSmooth_Object>();
             // The effect sits on the host but works on the other object's transform, so the
             // effect itself outlives what it changes.
             fx->targetTransform = &other.transform();
             fx->time = 1;
             fx->scale = 2;
             return fx;
         },
         [](ObjectBase& fx, GameObject& other) {
             // Started while the transform still exists, so the loss happens in the middle of a
             // run.
             static_cast<SetScaleSmooth_Object&>(fx).ActiveScript();
             engine::Destroy(&other);
         }},
        {"straight mover whose moved object was destroyed", "SetPosition_Object",
         [](GameObject& host, GameObject& other) {
             auto* fx = host.AddComponent<SetPosition_Object>();
             fx->thisGameObject = &other;
             // The distance is far longer than the few steps until the break, so the mover can't
             // finish first and end normally.
             fx->targetPos_Internal = {5, 0};
             fx->speed = 1;
             return fx;
         },
         [](ObjectBase& fx, GameObject& other) {
             static_cast<SetPosition_Object&>(fx).ActiveScript();
             engine::Destroy(&other);
         }},
        {"smooth mover whose moved object was destroyed", "SetPositionSmooth_Object",
         [](GameObject& host, GameObject& other) {
             auto* fx = host.AddComponent<SetPositionSmooth_Object>();
             fx->thisGameObject = &other;
             fx->target_Position = {5, 0, 0};
             fx->time = 1;
             return fx;
         },
         [](ObjectBase& fx, GameObject& other) {
             static_cast<SetPositionSmooth_Object&>(fx).ActiveScript();
             engine::Destroy(&other);
         }},
        {"fading smooth mover without a renderer", "SetPositionSmooth_Object",
         [](GameObject& host, GameObject&) {
             auto* fx = host.AddComponent<SetPositionSmooth_Object>();
             fx->target_Position = {5, 0, 0};
             fx->time = 1;
             // Fading is what needs a renderer here; the host has a transform to move but no
             // renderer to fade.
             fx->isFadeOut = true;
             return fx;
         },
         [](ObjectBase& fx, GameObject&) {
             static_cast<SetPositionSmooth_Object&>(fx).ActiveScript();
         }},
        {"rotator whose target was destroyed", "Rotate_TargetObject",
         [](GameObject& host, GameObject& other) {
             auto* fx = host.AddComponent<Rotate_TargetObject>();
             fx->target = &other;
             fx->targetZAngle = 90;
             return fx;
         },
         [](ObjectBase&, GameObject& other) { engine::Destroy(&other); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& host = Object("Host");
        GameObject& other = Object("Other", {9, 0, 0});
        // A Ref turns false once its component is gone, which lets the test ask about the effect
        // after the purge without touching a dangling pointer.
        engine::Ref<ObjectBase> fx(c.place(host, other));
        auto* witness = Object("Witness").AddComponent<Witness>();
        // Begins the witness's interaction so that it takes part in the interaction walk and its
        // plays are counted.
        witness->InteractionBegin();
        Register();
        // Set up before the effect is started, so a failure during the start or the first frame is
        // caught as well.
        CaughtFailures failures;
        c.startAndBreak(*fx, other);
        game.Step();  // what was destroyed is gone at the end of the frame

        // Counted from here, after the frame with the destruction, so the differences below cover
        // just the ten steps that follow.
        const int fixedUpdates = witness->fixedUpdates, plays = witness->plays;
        FixedSteps(10);
        EXPECT_EQ(witness->fixedUpdates - fixedUpdates, 10) << "the fixed-step walk went on";
        EXPECT_EQ(witness->plays - plays, 10) << "the interaction walk went on";
        EXPECT_FALSE(fx) << "the effect ended itself and was purged";
        // ElementsAre with a single matcher demands exactly one message, so an effect that failed
        // again on each step would be noticed. The quoted name is the host's, not that of the
        // destroyed object.
        EXPECT_THAT(failures.texts(),
                    ::testing::ElementsAre(::testing::AllOf(::testing::HasSubstr(c.type),
                                                            ::testing::HasSubstr("'Host'"))));
        // Host and witness are removed, and the extra frame completes it, so the next case's walks
        // don't meet this one's objects.
        engine::Destroy(&host);
        engine::Destroy(&witness->gameObject());
        game.Step();
    }
}

}  // namespace
