#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// The smooth mover in the parent's space: eases an object to a preset local point over a set
// time, optionally fading its sprite, and leaves it there.
class SetLocalPositionSmooth_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;

    engine::Ref<engine::GameObject> thisGameObject;
    // Local to the parent; (0, 0, 0) is a target like any other.
    engine::Vec3 target_Position;
    float time = 0;
    engine::Ref<engine::SpriteRenderer> thisRenderer;
    bool isFadeIn = false;
    float fadeInWeight = 0.6f;
    bool isFadeOut = false;
    bool isStopMotion = false;
    float stopMotionTime = 0;
    effect CompleteEffect;

    void ActiveScript();
    bool GetIsActive() const { return isActive; }

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

private:
    void SelfCompleteEffect();

    engine::Vec3 targetPos;
    engine::Vec3 deltaPos;
    bool isActive = false;
    float currentTime = 0;
    float currentStopMotion = 0;
    engine::Color fadeColor = engine::Color::White();
};
