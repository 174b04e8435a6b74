#pragma once

#include "objects/ObjectBase.h"

// Turns an object about z from one angle to another at constant angular speed over a set time,
// then holds the target angle while its interaction stays active.
class SmoothRotate_Object : public InteractionObjectBase {
public:
    float targetTime = 0;
    float startZAngle = 0;
    float targetZAngle = 0;
    bool isStopMotion = false;
    float stopMotion_drawTime = 0;

    // Back to the start angle with the whole time ahead.
    void Init();
    void InteractionPlay() override;

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;

private:
    void Turn(float dt);

    float currentZAngle = 0;
    float currentTime = 0;
    float currentDrawTime = 0;
};
