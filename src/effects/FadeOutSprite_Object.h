#pragma once

#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// Fades a list of sprite renderers out over `time` (in toggle mode, in when the first one is
// fully transparent). All of them take the first renderer's colour.
class FadeOutSprite_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;

    // Filled in the editor, or by code for one run.
    std::vector<engine::Ref<engine::SpriteRenderer>> target;
    float time = 0;
    bool isLoop = false;
    effect CompleteEffect;
    effect StartEffect;

    void ActiveScript();
    bool GetIsActive() const { return isAcitve; }
    // 0 restarts a running fade from its beginning.
    void SetCurrentTime(float tmpTime) { currentTime = tmpTime; }

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;

private:
    void SelfCompleteEffect();

    bool isAcitve = false;
    bool isValidTarget = false;
    engine::Color fadeColor;
    float currentTime = 0;
    float targetAhlpa = 0;
};
