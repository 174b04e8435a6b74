/*
 * Alternates random pauses with bursts of random tilts. PassiveFixedUpdate counts a pause down and
 * then starts RotateCycleCoroutine, which tilts the transform that the subclass supplies, while
 * isCoroutineRunning holds the next countdown back until the burst is over.
 */
#include "effects/Shaker.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "framework/CoroutineAPI.h"

using engine::Random;

namespace {
// The z turn, in degrees, of the quaternion once normalised.
float ZDegrees(const TiltQuaternion& q) {
    // The half angle comes from z and w, hence the factor 2: z = 0.03 with w = 1 gives about 3.4
    // degrees.
    return 2 * std::atan2(q.z, q.w) * 180.0f / std::numbers::pi_v<float>;
}
}  // namespace

void Shaker::OnEnable() {
    currentCycleTime = Random::Range(minCycleTime, maxCycleTime);
    isEnable = true;
}

void Shaker::OnDisable() {
    if (playingCoroutine) StopCoroutine(playingCoroutine);
    playingCoroutine = {};
    // A stopped burst does not reach its own reset, and with the flag left set no burst would
    // start after the next enable.
    isCoroutineRunning = false;
    isEnable = false;
}

void Shaker::PassiveFixedUpdate() {
    if (IsDestroy() || !isEnable || isCoroutineRunning) return;
    if (currentCycleTime <= 0) {
        playingCoroutine = StartCoroutine(RotateCycleCoroutine());
        currentCycleTime = Random::Range(minCycleTime, maxCycleTime);
    } else {
        currentCycleTime -= engine::Time::fixedDeltaTime();
    }
}

engine::Routine Shaker::RotateCycleCoroutine() {
    isCoroutineRunning = true;
    for (int i = 0; i < frequencyLoopCount; ++i) {
        // The rotation limits are quaternion z parts, not degrees.
        rotation = {0, 0, Random::Range(minRotation, maxRotation), 1};
        ShakenTransform().SetRotation(ZDegrees(rotation));
        co_await TaviAPI::CoroutineAPI::WaitForSeconds(Random::Range(minFrequency, maxFrequency));
    }
    isCoroutineRunning = false;
    co_await engine::NextFrame();
}

void Shaker::Reflect(engine::Fields& f) {
    f("minCycleTime", minCycleTime);
    f("maxCycleTime", maxCycleTime);
    f("minFrequency", minFrequency);
    f("maxFrequency", maxFrequency);
    f("frequencyLoopCount", frequencyLoopCount);
    f("minRotation", minRotation);
    f("maxRotation", maxRotation);
}
