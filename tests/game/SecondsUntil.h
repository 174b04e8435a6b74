#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/Driver.h"

namespace play_test {

// Seconds of play, one virtual frame at a time, until `done` holds; after `limit` seconds the
// test fails and the time waited is returned.
inline float SecondsUntil(engine::testing::Driver& game, const std::function<bool()>& done,
                          float limit) {
    constexpr float kFrame = 1.0f / 60.0f;
    float t = 0;
    while (!done()) {
        if (t > limit) {
            ADD_FAILURE() << "waited " << limit << " s in vain";
            return t;
        }
        game.Step();
        t += kFrame;
    }
    return t;
}

}  // namespace play_test
