#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// What the two smooth movers share: an ease-out towards a point over `time`, optionally in
// stop-motion steps and with a sprite fade. The movers differ in the space they move in and in
// what they do on arrival.
class SmoothMoverBase : public ObjectBase {
public:
    using effect = engine::Callbacks;

    engine::Ref<engine::GameObject> thisGameObject;
    engine::Vec3 target_Position;
    float time = 0;
    engine::Ref<engine::SpriteRenderer> thisRenderer;
    bool isFadeIn = false;
    float fadeInWeight = 0.6f;
    bool isFadeOut = false;
    bool isStopMotion = false;
    float stopMotionTime = 0;
    effect CompleteEffect;

    bool GetIsActive() const { return isActive; }

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    virtual engine::Vec3 MovedPosition() const = 0;
    virtual void SetMovedPosition(engine::Vec3 position) = 0;

    // Starts a move from where the object is now.
    void Begin(engine::Vec3 target);
    // The common end of a move: inactive, clock back to 0, sprite opaque.
    void EndMove();

    engine::Vec3 deltaPos;
    bool isActive = false;

private:
    // The fade and one step of the move; true once the time is over and the object is placed
    // on the target.
    bool Move();

    engine::Vec3 targetPos;
    float currentTime = 0;
    float currentStopMotion = 0;
    engine::Color fadeColor = engine::Color::White();
};
