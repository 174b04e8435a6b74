#pragma once

#include "engine/core/Routine.h"
#include "objects/ObjectBase.h"

namespace engine {
class Transform;
}

// A rotation kept as the quaternion the tilt is drawn in.
struct TiltQuaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

// Idle shaking in bursts: after a random pause, a few small random tilts about z, each held
// for a random time. Pauses only count down while enabled and between bursts.
class Shaker : public ObjectBase {
public:
    float minCycleTime = 3;
    float maxCycleTime = 5;
    float minFrequency = 1;
    float maxFrequency = 1;
    int frequencyLoopCount = 5;
    float minRotation = -0.03f;
    float maxRotation = 0.03f;

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The transform tilted.
    virtual engine::Transform& ShakenTransform() = 0;

private:
    engine::Routine RotateCycleCoroutine();

    TiltQuaternion rotation;
    float currentCycleTime = 0;
    bool isCoroutineRunning = false;
    bool isEnable = false;
    engine::RoutineHandle playingCoroutine;
};
