/*
 * Moves an object in a straight line to a target point at a fixed speed, with callbacks at the
 * start and on arrival. ActiveScript arms a run and has SetUp fix the target point, then each
 * PassiveFixedUpdate takes one Move step. Arrival invokes CompleteEffect, whose handler
 * SelfCompleteEffect resets the state so that ActiveScript can start another run.
 */
#include "effects/SetPosition_Object.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {
// Moves along the object's own axes, as a translation in self space does: the object's
// rotation turns the step, its scale does not.
void TranslateSelf(Transform& t, Vec2 delta) {
    // Degrees to radians for the rotation matrix below; at 90 degrees a step of (1, 0) becomes (0,
    // 1).
    const float r = t.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    t.SetPosition(t.position() + Vec3(c * delta.x - s * delta.y, s * delta.x + c * delta.y));
}
}  // namespace

void SetPosition_Object::ActiveScript() {
    if (isActive) return;
    isActive = true;
    SetUp();
    if (!StartEffect.empty()) StartEffect.Invoke();
}

void SetPosition_Object::SetUp() {
    if (!thisGameObject) thisGameObject = &gameObject();
    GameObject* targetObject = nullptr;
    if (target_Transform)
        targetObject = &target_Transform->gameObject();
    else if (!target_GameObjectName.empty())
        targetObject = GameObject::Find(target_GameObjectName);
    // A preset point wins over the target object. Otherwise the object's position is read this
    // once, so a target that moves later is not followed.
    if (targetPos_Internal == Vec2{}) {
        if (!targetObject) {
            SelfDestroyOnlyScript();
            return;
        }
        targetPos_Internal = targetObject->transform().position().xy();
    }
    Transform& moved = thisGameObject->transform();
    // Taking the object's own height as the goal leaves only the horizontal distance to cover.
    if (isXPos_Only) targetPos_Internal.y = moved.position().y;
    if (isXFilp) moved.SetLocalScale({-1, 1, 1});
    // Added for each run, because SelfCompleteEffect empties both callback lists; callers must
    // likewise add theirs again before every run.
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void SetPosition_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    bool arrived = false;
    if (WorkOrEnd([&] { arrived = Move(); }) && arrived) CompleteEffect.Invoke();
}

bool SetPosition_Object::Move() {
    const float dt = engine::Time::fixedDeltaTime();
    Transform& moved = thisGameObject->transform();
    const Vec2 toTarget = targetPos_Internal - moved.position().xy();
    const float distance = toTarget.Length();
    // This test also keeps the division below away from a zero distance.
    if (distance <= kArrivalDistance) {
        moved.SetPosition({targetPos_Internal.x, targetPos_Internal.y, 0});
        return true;
    }
    const Vec2 direction = toTarget / distance;
    if (!isWalk) {
        TranslateSelf(moved, direction * speed * dt);
    } else if (walkTime >= stepFreqTime) {
        // A hop covers a whole interval's travel at once: speed 2 and stepFreqTime 0.5 give a jump
        // of 1 unit, then a wait.
        TranslateSelf(moved, direction * speed * stepFreqTime);
        walkTempPos = moved.position().xy();
        // Even hops add stepWeight to the height and odd hops take it off, so the bobbing cancels
        // out over each pair.
        walkTempPos.y += step % 2 == 0 ? stepWeight : -stepWeight;
        moved.SetPosition({walkTempPos.x, walkTempPos.y, 0});
        ++step;
        walkTime = 0;
    }
    walkTime += dt;
    return false;
}

float SetPosition_Object::GetHeuristicArrivalTime() const {
    if (!thisGameObject || targetPos_Internal == Vec2{} || speed <= 0) return -1;
    return Vec2::Distance(thisGameObject->transform().position().xy(), targetPos_Internal) / speed;
}

void SetPosition_Object::SelfCompleteEffect() {
    // Back to "no point set", so the next run looks its target up afresh.
    targetPos_Internal = {};
    isActive = false;
    step = 0;
    CompleteEffect.Clear();
    StartEffect.Clear();
}

void SetPosition_Object::Reflect(engine::Fields& f) {
    f("thisGameObject", thisGameObject);
    f("target_Transform", target_Transform);
    f("target_GameObjectName", target_GameObjectName);
    f("speed", speed);
    f("isXPos_Only", isXPos_Only);
    f("isWalk", isWalk);
    f("stepWeight", stepWeight);
    f("stepFreqTime", stepFreqTime);
    f("isXFilp", isXFilp);
    f("targetPos_Internal", targetPos_Internal);
}

void SetPosition_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetPosition_Object::ActiveScript);
}
