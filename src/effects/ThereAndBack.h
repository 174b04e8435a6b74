#pragma once

#include "effects/EffectTime.h"

// The clock of an effect that goes out over a set time and comes back.
struct ThereAndBack {
    bool isBack = false;
    // Not reset by a new start: a run begins where the last one ended, at or just below 0.
    float currentTime = 0;

    // How far out the effect is, in [0, 1]. With no time it is out only between the steps
    // that turn it, so it still ends back at its start.
    float Progress(float time) const {
        return time > 0 ? ::Progress(currentTime, time) : currentTime > 0 ? 1.0f : 0.0f;
    }

    // One fixed step of `dt`; the way back runs `backRate` times as fast. True once the way
    // back is over.
    bool Step(float time, float dt, float backRate) {
        if (!isBack) {
            if (currentTime >= time) isBack = true;
            currentTime += dt;
            return false;
        }
        const bool over = currentTime <= 0;
        currentTime -= backRate * dt;
        return over;
    }
};
