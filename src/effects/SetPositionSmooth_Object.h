#pragma once

#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// The smooth mover: eases an object out towards a point, a transform or a tagged object over
// a set time, optionally fading its sprite, and by default puts it back where it started.
class SetPositionSmooth_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;

    engine::Ref<engine::GameObject> thisGameObject;
    engine::Ref<engine::Transform> target_Transform;
    // (0, 0, 0) means no point is set.
    engine::Vec3 target_Position;
    std::string target_Tag;
    float time = 0;
    engine::Ref<engine::SpriteRenderer> thisRenderer;
    bool isFadeIn = false;
    float fadeInWeight = 0.6f;
    bool isFadeOut = false;
    bool isStopMotion = false;
    float stopMotionTime = 0;
    bool isSetDeltaPos = true;
    effect CompleteEffect;

    void ActiveScript();
    bool GetIsActive() const { return isActive; }

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;

private:
    void SelfCompleteEffect();
    void ResetCallbacks();

    engine::Vec3 targetPos;
    engine::Vec3 deltaPos;
    bool isActive = false;
    float currentTime = 0;
    float currentStopMotion = 0;
    engine::Color fadeColor = engine::Color::White();
};
