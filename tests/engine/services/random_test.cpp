/*
 * Checks the random service for repeatable sequences and correct bounds. The generator is shared
 * static state, so each test seeds it before drawing, and results do not depend on which tests ran
 * earlier. Bounds are checked over thousands of draws, with integer ranges excluding the maximum
 * and float ranges including it.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/Random.h"

namespace {

using engine::Random;

// A mix of every kind of draw, as a game frame would make them.
std::vector<float> Draws(std::uint32_t seed) {
    // Seeding restarts the sequence, which is what lets two calls with one seed be compared.
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::Range(-3.0f, 7.0f));
        // Int arguments select the integer overload; the result is converted so that the three
        // kinds fit one list of 150 values.
        out.push_back(static_cast<float>(Random::Range(0, 12)));
    }
    return out;
}

TEST(Random, SameSeedRepeatsAndOtherSeedsDiffer) {
    EXPECT_EQ(Draws(1), Draws(1));
    EXPECT_EQ(Draws(20240501), Draws(20240501));
    EXPECT_NE(Draws(1), Draws(2));
    // Both ends of the 32-bit seed range, in case the seed is narrowed or zero is treated
    // specially.
    EXPECT_NE(Draws(0), Draws(0xffffffffu));
}

TEST(Random, ValueIsInTheUnitRangeAndCentred) {
    Random::InitState(7);
    double sum = 0;
    constexpr int kCount = 20000;
    for (int i = 0; i < kCount; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        // Exactly 1.0 is allowed, unlike in many generators.
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 uniform draws has a standard deviation of about 0.002, so 0.01 is a margin
    // of nearly five.
    EXPECT_NEAR(sum / kCount, 0.5, 0.01);
}

struct IntRangeCase {
    int min, max;
    int lowest, highest;  // what must come out, both ends hit when the span is small
};
void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << c.min << "_to_" << c.max; }

class IntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRange, StaysInBoundsWithMaxExcluded) {
    const auto c = GetParam();
    Random::InitState(42);
    // Start at opposite extremes so that the first draw replaces both.
    int seenLow = INT_MAX, seenHigh = INT_MIN;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.lowest) << c.min << ".." << c.max;
        ASSERT_LE(v, c.highest) << c.min << ".." << c.max;
        seenLow = std::min(seenLow, v);
        seenHigh = std::max(seenHigh, v);
    }
    // Widened first, because INT_MAX - 1 minus INT_MIN overflows int. For spans under 100, 5000
    // draws are expected to hit both ends; for wider ones only the bounds are checked.
    if (static_cast<long long>(c.highest) - c.lowest < 100) {
        EXPECT_EQ(seenLow, c.lowest);
        EXPECT_EQ(seenHigh, c.highest);
    }
}

// An empty or reversed range gives min back: 5 to 5 yields 5, and 7 to 3 yields only 7. The last
// rows sit at the limits of int, where computing max - min in int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntRange,
    testing::Values(IntRangeCase{0, 1, 0, 0}, IntRangeCase{0, 2, 0, 1},
                    IntRangeCase{0, 12, 0, 11}, IntRangeCase{-3, 3, -3, 2},
                    IntRangeCase{5, 5, 5, 5}, IntRangeCase{7, 3, 7, 7},
                    IntRangeCase{-1, -2, -1, -1},
                    IntRangeCase{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
                    IntRangeCase{INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
                    IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

struct FloatRangeCase {
    float min, max;
    // Kept apart from min and max because a range may be given backwards: 2 to -2 must stay within
    // -2 to 2.
    float lowest, highest;
};
void PrintTo(const FloatRangeCase& c, std::ostream* os) { *os << c.min << "_to_" << c.max; }

class FloatRange : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(FloatRange, StaysInBoundsWithBothEndsIncluded) {
    const auto c = GetParam();
    Random::InitState(42);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.lowest) << c.min << ".." << c.max;
        ASSERT_LE(v, c.highest) << c.min << ".." << c.max;
    }
}

// Near 1e6 neighbouring floats are 0.0625 apart, so the last row has few representable results and
// would reveal rounding past an end.
INSTANTIATE_TEST_SUITE_P(Cases, FloatRange,
                         testing::Values(FloatRangeCase{0.0f, 1.0f, 0.0f, 1.0f},
                                         FloatRangeCase{0.1f, 0.3f, 0.1f, 0.3f},
                                         FloatRangeCase{-2.5f, 2.5f, -2.5f, 2.5f},
                                         FloatRangeCase{3.0f, 3.0f, 3.0f, 3.0f},
                                         FloatRangeCase{2.0f, -2.0f, -2.0f, 2.0f},
                                         FloatRangeCase{1e6f, 1e6f + 1.0f, 1e6f, 1e6f + 1.0f}));

}  // namespace
