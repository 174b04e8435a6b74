/*
 * Eases an object towards a point in fixed steps, reading and writing its position through the
 * derived mover's MovedPosition and SetMovedPosition. Begin starts a run, and PassiveFixedUpdate
 * advances it and invokes CompleteEffect on arrival. The run stays active until EndMove is called.
 */
#include "effects/SmoothMoverBase.h"

#include "effects/EffectTime.h"
#include "effects/MoveFade.h"
#include "engine/core/Time.h"

using engine::Vec3;

void SmoothMoverBase::Begin(Vec3 target) {
    targetPos = target;
    if (!thisGameObject) thisGameObject = &gameObject();
    isActive = true;
    deltaPos = MovedPosition();
}

void SmoothMoverBase::PassiveFixedUpdate() {
    if (IsDestroy() || !isActive) return;
    bool arrived = false;
    if (!WorkOrEnd([&] { arrived = Move(); })) return;
    if (arrived) CompleteEffect.Invoke();
    const float dt = engine::Time::fixedDeltaTime();
    currentTime += dt;
    currentStopMotion -= dt;
}

bool SmoothMoverBase::Move() {
    ApplyMoveFade(thisRenderer, isFadeIn, fadeInWeight, isFadeOut, Progress(currentTime, time),
                  fadeColor);
    if (currentTime > time) {
        SetMovedPosition(targetPos);
        return true;
    }
    if (!isStopMotion || currentStopMotion <= 0) {
        // The blend starts from the current position, not from the run's start, so each step takes
        // a share of the distance still left.
        SetMovedPosition(
            Vec3::Lerp(MovedPosition(), targetPos, Progress(currentTime * 0.8f, time)));
        // The position now holds until PassiveFixedUpdate has counted this down to 0; the fade
        // above still runs on every step.
        if (isStopMotion) currentStopMotion = stopMotionTime;
    }
    return false;
}

void SmoothMoverBase::EndMove() {
    isActive = false;
    currentTime = 0;
    if (thisRenderer) thisRenderer->color.a = 1;
}

void SmoothMoverBase::Reflect(engine::Fields& f) {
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
