#pragma once

#include <cstdint>

namespace engine {

// Unity's Random: one process-wide generator, seeded from the system until a test or a
// replay seeds it. Same seed, same calls: same numbers.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // In [0, 1], both ends included.
    static float value();
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [min, max): max is never returned; min when max <= min.
    static int Range(int min, int max);
};

}  // namespace engine
