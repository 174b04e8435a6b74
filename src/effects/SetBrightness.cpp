/*
 * Varies a post-process volume's brightness at random intervals. Start finds a volume if none is
 * set and draws the first wait; each fixed update then counts down, and at zero sets a new level
 * and draws the next wait.
 */
#include "effects/SetBrightness.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"

using engine::Random;

void SetBrightness::Start() {
    if (!postProcessVolume) {
        for (const auto& root : gameObject().scene().roots()) {
            if (auto* volume = root->GetComponentInChildren<engine::PostProcessVolume>()) {
                postProcessVolume = volume;
                break;
            }
        }
    }
    // The first change comes after a full wait, not at once.
    currentCycleTime = Random::Range(minCycleTime, maxCycleTime);
}

void SetBrightness::PassiveFixedUpdate() {
    if (IsDestroy() || !postProcessVolume) return;
    if (currentCycleTime <= 0) {
        if (postProcessVolume->colorGrading) {
            const float level = Random::Range(minBrightnessLevel, maxBrightnessLevel);
            // With limits of 1 and 10, reverse gives levels from -10 to -1.
            postProcessVolume->brightness = reverse ? -level : level;
        }
        currentCycleTime = Random::Range(minCycleTime, maxCycleTime);
    }
    currentCycleTime -= engine::Time::fixedDeltaTime();
}

void SetBrightness::Reflect(engine::Fields& f) {
    f("postProcessVolume", postProcessVolume);
    f("minBrightnessLevel", minBrightnessLevel);
    f("maxBrightnessLevel", maxBrightnessLevel);
    f("reverse", reverse);
    f("minCycleTime", minCycleTime);
    f("maxCycleTime", maxCycleTime);
}
