#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// Turns an object from one angle to another as it nears a target object, and stops for good
// once it is within `roundUpDistance` of it.
class Rotate_TargetObject : public InteractionObjectBase {
public:
    engine::Ref<engine::GameObject> target;
    float startZAngle = 0;
    float targetZAngle = 0;
    float roundUpDistance = 1.2f;

    void InteractionPlay() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    float DistanceToTarget() const;

    float maxDistance = 0;
    float weight = 0;
};
