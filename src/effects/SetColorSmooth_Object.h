/*
 * Declares a one-shot tint whose callbacks last for a single run.
 */
#pragma once

#include "effects/ThereAndBack.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// Tints a sprite renderer towards a colour over `time` and back in half that time.
class SetColorSmooth_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;

    // When empty, ActiveScript uses the renderer on the same object.
    engine::Ref<engine::SpriteRenderer> targetRenderer;
    float time = 0;
    engine::Color targetColor = engine::Color::White();
    // Both lists are cleared on completion, so callers add their handlers again for each run.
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
    // The colour at activation, where the tint starts and returns.
    engine::Color currentColor;
};
