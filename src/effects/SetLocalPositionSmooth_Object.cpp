#include "effects/SetLocalPositionSmooth_Object.h"

#include "effects/EffectTime.h"
#include "effects/MoveFade.h"
#include "engine/core/Time.h"

using engine::Transform;
using engine::Vec3;

void SetLocalPositionSmooth_Object::ActiveScript() {
    if (isActive) return;
    targetPos = target_Position;
    if (!thisGameObject) thisGameObject = &gameObject();
    isActive = true;
    deltaPos = thisGameObject->transform().localPosition();
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void SetLocalPositionSmooth_Object::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    const float dt = engine::Time::fixedDeltaTime();
    Transform& moved = thisGameObject->transform();
    ApplyMoveFade(thisRenderer, isFadeIn, fadeInWeight, isFadeOut, Progress(currentTime, time),
                  fadeColor);
    if (currentTime > time) {
        moved.SetLocalPosition(targetPos);
        CompleteEffect.Invoke();
    } else if (!isStopMotion || currentStopMotion <= 0) {
        moved.SetLocalPosition(
            Vec3::Lerp(moved.localPosition(), targetPos, Progress(currentTime * 0.8f, time)));
        if (isStopMotion) currentStopMotion = stopMotionTime;
    }
    currentTime += dt;
    currentStopMotion -= dt;
}

void SetLocalPositionSmooth_Object::SelfCompleteEffect() {
    isActive = false;
    CompleteEffect.Clear();
    currentTime = 0;
    if (thisRenderer) thisRenderer->color.a = 1;
}

void SetLocalPositionSmooth_Object::Reflect(engine::Fields& f) {
    f("thisGameObject", thisGameObject);
    f("target_Position", target_Position);
    f("time", time);
    f("thisRenderer", thisRenderer);
    f("isFadeIn", isFadeIn);
    f("fadeInWeight", fadeInWeight);
    f("isFadeOut", isFadeOut);
    f("isStopMotion", isStopMotion);
    f("stopMotionTime", stopMotionTime);
}

void SetLocalPositionSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetLocalPositionSmooth_Object::ActiveScript);
}
