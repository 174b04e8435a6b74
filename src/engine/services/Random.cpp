#include "engine/services/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable.
    constexpr float kSteps = (1 << 24) - 1;
    return static_cast<float>(Generator()() >> 8) / kSteps;
}

float Random::Range(float min, float max) {
    // std::lerp is exact at the ends and monotonic, so the result never leaves [min, max].
    return std::lerp(min, max, value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Redraw the top remainder so every value is equally likely.
    const std::uint64_t limit = kDraws - kDraws % span;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
