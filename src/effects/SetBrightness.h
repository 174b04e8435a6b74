#pragma once

#include "engine/core/Ref.h"
#include "engine/render/PostProcessVolume.h"
#include "objects/ObjectBase.h"

// Flickers the screen's brightness: a random level at random intervals, for as long as it is
// in the scene.
class SetBrightness : public ObjectBase {
public:
    // The scene's first volume when not set.
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    float minBrightnessLevel = 1;
    float maxBrightnessLevel = 10;
    // Darkens instead of brightening.
    bool reverse = false;
    float minCycleTime = 0;
    float maxCycleTime = 0;

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    float currentCycleTime = 0;
};
