/*
 * Checks the value an animation curve gives at a chosen time, without an animator or a running
 * engine. The parameterized test wraps one curve in a minimal clip file, reads it with the clip
 * reader and samples it, so parsing and sampling are tested together. Sprite curves are built
 * directly in code and sampled the same way. Numbers blend between keys, while on/off values and
 * sprites step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClipReader.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

struct SampleCase {
    const char* what;
    const char* curve;  // one curve of a clip file
    float time;
    std::vector<float> expected;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.what << " at " << c.time; }

class CurveSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(CurveSampling, GivesTheValueAtTheTime) {
    const auto& c = GetParam();
    // The clip length of 2 covers the keys of all the curves below.
    const auto json =
        nlohmann::json::parse(std::string(R"({"length": 2, "curves": [)") + c.curve + "]}");
    const auto clip = ReadAnimationClip(json, "Test", "Test.anim.json");
    const AnimValue v = clip->curves().at(0).Sample(c.time);
    // Only the components listed in the row are compared, so a rotation row needs just one number.
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_NEAR(v.numbers[i], c.expected[i], 1e-5f) << c.what << ", component " << i;
}

// At 0.75 s a quarter of the way from 0.5 to 1.5 has passed, giving (0.5, 1, 1 + 0.25 * 2) = (0.5,
// 1, 1.5).
constexpr const char* kMove =
    R"({"property": "position", "keys": [[0.5, [0, 0, 1]], [1.5, [2, 4, 3]]]})";
constexpr const char* kTurn = R"({"property": "rotation", "keys": [[0, 0], [1, 90], [2, 0]]})";
// Two keys share time 1. Just before it the first pair of keys gives 0; at exactly 1 the later key
// wins and gives 10.
constexpr const char* kJump =
    R"({"property": "rotation", "keys": [[0, 0], [1, 0], [1, 10], [2, 10]]})";
// The last key is written as 0 instead of false; the reader takes both forms.
constexpr const char* kShow =
    R"({"property": "active", "keys": [[0, false], [0.5, true], [1, 0]]})";
constexpr const char* kFade =
    R"({"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0.5, 1, 0]]]})";

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveSampling,
    ::testing::Values(SampleCase{"before the first key", kMove, 0.2f, {0, 0, 1}},
                      SampleCase{"on the first key", kMove, 0.5f, {0, 0, 1}},
                      SampleCase{"a quarter between keys", kMove, 0.75f, {0.5f, 1, 1.5f}},
                      SampleCase{"on the last key", kMove, 1.5f, {2, 4, 3}},
                      SampleCase{"after the last key", kMove, 5.0f, {2, 4, 3}},
                      SampleCase{"rising", kTurn, 0.5f, {45}},
                      SampleCase{"on a middle key", kTurn, 1.0f, {90}},
                      SampleCase{"falling", kTurn, 1.5f, {45}},
                      SampleCase{"just before a jump", kJump, 0.999f, {0}},
                      SampleCase{"at a jump (two keys at one time)", kJump, 1.0f, {10}},
                      SampleCase{"stepped: holds the earlier key", kShow, 0.49f, {0}},
                      SampleCase{"stepped: takes the key at its time", kShow, 0.5f, {1}},
                      SampleCase{"stepped: does not blend", kShow, 0.99f, {1}},
                      SampleCase{"stepped: after the last key", kShow, 1.5f, {0}},
                      SampleCase{"colour channels each", kFade, 0.5f, {0.5f, 0.75f, 1, 0.5f}}));

// Outside the keys the nearest end holds: sampling at 0, before the first key, gives A, not an
// empty sprite. At exactly 0.2 the new sprite is already due.
TEST(SpriteCurve, StepsFromSpriteToSpriteAndHoldsTheEnds) {
    auto frame = [](const char* name) {
        return std::make_shared<Sprite>(name, name, nullptr, SDL_Rect{0, 0, 1, 1}, Vec2{0.5f, 0.5f},
                                        100.0f);
    };
    const auto a = frame("A"), b = frame("B");
    AnimationCurve curve{"", AnimProperty::Find("sprite"), 1, {{0.1f, {{}, a}}, {0.2f, {{}, b}}}};

    EXPECT_EQ(curve.Sample(0).sprite, a);
    EXPECT_EQ(curve.Sample(0.15f).sprite, a);
    EXPECT_EQ(curve.Sample(0.2f).sprite, b);
    EXPECT_EQ(curve.Sample(9).sprite, b);
}

}  // namespace
