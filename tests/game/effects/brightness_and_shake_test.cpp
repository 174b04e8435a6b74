/*
 * Runs the brightness flicker and the two shake effects in the headless runtime and watches their
 * output one fixed step at a time. The effects draw random values, so the tests check ranges, the
 * number of distinct values and whether a value changes, not exact sequences. Both shakers go
 * through the same typed test, and disabling and re-enabling one shows that its tilt is kept and
 * that the shaking resumes.
 */
#include <cmath>
#include <set>

#include "effects/SetBrightness.h"
#include "effects/ShakeObject.h"
#include "effects/ShakeUI.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/EffectsFixture.h"

using engine::GameObject;
using engine::PostProcessVolume;

namespace {

class Brightness : public EffectsTest {
protected:
    PostProcessVolume& volume = *Object("Volume").AddComponent<PostProcessVolume>();
    SetBrightness& flicker = *Object("Flicker").AddComponent<SetBrightness>();

    Brightness() {
        // With fixed steps of 0.02 s, a level lasts about one to five steps, so the 100 steps
        // below, 2 s in all, leave room for well over ten draws.
        flicker.minCycleTime = 0.02f;
        flicker.maxCycleTime = 0.1f;
    }
};

TEST_F(Brightness, DrawsLevelsInItsRangeAtRandomIntervals) {
    struct Case {
        const char* name;
        bool reverse;
        float low, high;
    } cases[] = {
        {"brightens", false, 1, 10},
        {"darkens when reversed", true, -10, -1},
    };
    for (const auto& c : cases) {
        flicker.reverse = c.reverse;
        volume.brightness = 0;
        Register();
        std::set<float> levels;
        for (int i = 0; i < 100; ++i) {
            FixedSteps(1);
            // Zero lies outside both ranges, so it means that no level has been drawn yet since
            // the reset.
            if (volume.brightness != 0) levels.insert(volume.brightness);
        }
        EXPECT_GE(levels.size(), 10u) << c.name;
        EXPECT_GE(*levels.begin(), c.low) << c.name;
        EXPECT_LE(*levels.rbegin(), c.high) << c.name;
    }
}

TEST_F(Brightness, WithoutColourGradingTheLevelStays) {
    volume.colorGrading = false;
    Register();
    // One second, ten times the longest cycle, so a level would have been drawn by now.
    FixedSteps(50);
    EXPECT_EQ(volume.brightness, 0);
}

template <class T>
class Shaker : public EffectsTest {
protected:
    GameObject& sign = Object("Sign");
    T* shaker = nullptr;

    Shaker() {
        // The RectTransform goes on before ShakeUI, so it is already there when the shaker is
        // added.
        if constexpr (std::is_same_v<T, ShakeUI>) sign.AddComponent<engine::RectTransform>();
        shaker = sign.AddComponent<T>();
        // Equal minimum and maximum take the chance out of the timing: a draw between them can
        // only give 0.1 s, or five fixed steps.
        shaker->minCycleTime = shaker->maxCycleTime = 0.1f;
        shaker->minFrequency = shaker->maxFrequency = 0.1f;
    }
    float Tilt() const { return sign.transform().rotation(); }
};

using Shakers = ::testing::Types<ShakeObject, ShakeUI>;
TYPED_TEST_SUITE(Shaker, Shakers);

TYPED_TEST(Shaker, TiltsSlightlyInBurstsAndResumesAfterBeingReenabled) {
    this->Register();
    // About 3.44 degrees: atan(0.03) is 1.718 degrees, doubled, plus a little for float rounding.
    const float limit = 2 * std::atan(0.03f) * 180 / 3.14159265f + 1e-4f;
    std::set<float> tilts;
    ASSERT_GT(this->StepsUntil([&] { return this->Tilt() != 0; }), 0);
    // Twelve steps are 0.24 s, longer than two holds of five steps, so at least two tilts should
    // be seen.
    for (int i = 0; i < 12; ++i) {
        this->FixedSteps(1);
        tilts.insert(this->Tilt());
        EXPECT_LE(std::abs(this->Tilt()), limit);
    }
    EXPECT_GE(tilts.size(), 2u) << "a burst holds each tilt for a tenth of a second";

    this->shaker->SetEnabled(false);
    const float kept = this->Tilt();
    this->FixedSteps(60);
    EXPECT_EQ(this->Tilt(), kept) << "the last tilt stays while disabled";

    this->shaker->SetEnabled(true);
    // StepsUntil gives -1 when the tilt hasn't changed within 60 steps, which fails this check.
    EXPECT_GT(this->StepsUntil([&] { return this->Tilt() != kept; }, 60), 0);
}

}  // namespace
