#include "effects/SetPositionSmooth_Object.h"

#include "effects/EffectTime.h"
#include "effects/MoveFade.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void SetPositionSmooth_Object::Start() {
    // Handlers added before the first update are dropped: the reset alone remains.
    ResetCallbacks();
}

void SetPositionSmooth_Object::ResetCallbacks() {
    CompleteEffect.Clear();
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void SetPositionSmooth_Object::ActiveScript() {
    if (isActive) return;
    if (target_Position != Vec3{}) {
        targetPos = target_Position;
    } else {
        GameObject* targetObject = nullptr;
        if (target_Transform)
            targetObject = &target_Transform->gameObject();
        else if (!target_Tag.empty())
            targetObject = GameObject::FindWithTag(target_Tag);
        if (!targetObject) return;
        targetPos = targetObject->transform().position();
    }
    if (!thisGameObject) thisGameObject = &gameObject();
    isActive = true;
    deltaPos = thisGameObject->transform().position();
}

void SetPositionSmooth_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    const float dt = engine::Time::fixedDeltaTime();
    Transform& moved = thisGameObject->transform();
    ApplyMoveFade(thisRenderer, isFadeIn, fadeInWeight, isFadeOut, Progress(currentTime, time),
                  fadeColor);
    if (currentTime > time) {
        moved.SetPosition(targetPos);
        CompleteEffect.Invoke();
    } else if (!isStopMotion || currentStopMotion <= 0) {
        moved.SetPosition(
            Vec3::Lerp(moved.position(), targetPos, Progress(currentTime * 0.8f, time)));
        if (isStopMotion) currentStopMotion = stopMotionTime;
    }
    currentTime += dt;
    currentStopMotion -= dt;
}

void SetPositionSmooth_Object::SelfCompleteEffect() {
    isActive = false;
    ResetCallbacks();
    currentTime = 0;
    if (isSetDeltaPos) thisGameObject->transform().SetPosition(deltaPos);
    if (thisRenderer) thisRenderer->color.a = 1;
}

void SetPositionSmooth_Object::Reflect(engine::Fields& f) {
    f("thisGameObject", thisGameObject);
    f("target_Transform", target_Transform);
    f("target_Position", target_Position);
    f("target_Tag", target_Tag);
    f("time", time);
    f("thisRenderer", thisRenderer);
    f("isFadeIn", isFadeIn);
    f("fadeInWeight", fadeInWeight);
    f("isFadeOut", isFadeOut);
    f("isStopMotion", isStopMotion);
    f("stopMotionTime", stopMotionTime);
    f("isSetDeltaPos", isSetDeltaPos);
}

void SetPositionSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetPositionSmooth_Object::ActiveScript);
}
