#pragma once

#include "engine/core/Math.h"

// How far through `duration` the effect is, in [0, 1]. A zero duration is already over, so an
// effect set to take no time jumps to its end instead of dividing by zero.
inline float Progress(float elapsed, float duration) {
    return duration > 0 ? engine::Clamp01(elapsed / duration) : 1.0f;
}
