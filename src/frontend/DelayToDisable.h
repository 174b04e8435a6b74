#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A hint shown once per run: it hides its target after a while, and from then on any hint
// hides at once when it is shown again.
class DelayToDisable : public engine::Behaviour {
public:
    static inline bool isDisabled = false;

    float delayTime = 3;
    engine::Ref<engine::GameObject> target;
    float currentTime = 0;

    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};
