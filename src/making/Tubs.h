#pragma once

#include "effects/SetColorSmooth_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

enum class BucketState { None = 0, Init = 1, Wait = 2, Move = 3, Done = 4 };

// A flavour tub: a tap sends the paddle (for a pint) or the scoop tool (for anything else)
// to it, with a colour flash on the tub's surface.
class TouchIceCream_Object : public TouchObjectBase {
public:
    engine::Ref<engine::Transform> scoopPoint;
    engine::Ref<engine::Transform> paddlePoint;
    engine::Ref<SetColorSmooth_Object> setColor;
    BucketState state = BucketState::None;

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
};

// The dent a scoop leaves in the tub: shown at full opacity, then faded out over 7 seconds.
class IceCreamHole_Object : public ObjectBase {
public:
    static constexpr float kFadeTime = 7.0f;

    engine::Ref<engine::SpriteRenderer> iceCreamHole;

    void ActiveIceCreamHole(engine::SpriteRenderer* renderer);

private:
    void StartEffect();
    void CompeleteEffect();
};

// A tub's body, with nothing to do of its own.
class Bucket_Ice : public engine::Behaviour {};
