/*
 * Turns the object from startZAngle to targetZAngle in equal shares of the total angle. Init
 * resets the angle and both countdowns, and InteractionPlay then spends them step by step through
 * Turn.
 */
#include "effects/SmoothRotate_Object.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SmoothRotate_Object::Init() {
    currentZAngle = startZAngle;
    currentTime = targetTime;
    currentDrawTime = stopMotion_drawTime;
    transform().SetRotation(currentZAngle);
}

void SmoothRotate_Object::Start() {
    Init();
    InteractionObjectBase::InteractionBegin();
}

void SmoothRotate_Object::InteractionPlay() {
    if (IsDestroy()) return;
    if (currentTime <= 0) {
        // Sets the exact target, so rounding errors from the summed steps do not remain.
        transform().SetRotation(targetZAngle);
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStopMotion) {
        Turn(dt);
    } else if (currentDrawTime <= 0) {
        // One drawn frame makes up for the whole interval during which the angle was held.
        Turn(stopMotion_drawTime);
        currentDrawTime = stopMotion_drawTime;
    }
    currentDrawTime -= dt;
    currentTime -= dt;
}

void SmoothRotate_Object::Turn(float dt) {
    // From 0 to 90 degrees over 2 seconds, a dt of 0.02 adds 0.9 degrees.
    currentZAngle += dt / targetTime * (targetZAngle - startZAngle);
    transform().SetRotation(currentZAngle);
}

void SmoothRotate_Object::Reflect(engine::Fields& f) {
    f("targetTime", targetTime);
    f("startZAngle", startZAngle);
    f("targetZAngle", targetZAngle);
    f("isStopMotion", isStopMotion);
    f("stopMotion_drawTime", stopMotion_drawTime);
}

void SmoothRotate_Object::Methods(engine::MethodTable& m) { m("Init", &SmoothRotate_Object::Init); }
