/*
 * Runs a there-and-back scale change that ActiveScript starts, PassiveFixedUpdate advances and a
 * ThereAndBack clock times.
 */
#pragma once

#include "effects/ThereAndBack.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "objects/ObjectBase.h"

// Grows (or shrinks) an object to a uniform scale and back, each way over `time`.
class SetScaleSmooth_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;

    // When unset, ActiveScript fills in this component's own transform.
    engine::Ref<engine::Transform> targetTransform;
    float time = 0;
    float scale = 1;
    effect CompleteEffect;
    effect StartEffect;

    void ActiveScript();
    bool GetIsActve() const { return isActive; }

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

private:
    void SelfCompleteEffect();

    bool isActive = false;
    ThereAndBack clock;
    // The scale found when the run started, to which the way back returns; it is not updated
    // during the run.
    engine::Vec2 currentScale;
    engine::Vec2 targetScale;
};
