/*
 * Checks how animation data loads from files, both when it is good and when it is broken. One test
 * loads a scene, steps its animator and copies the animated object to see that the copy drives its
 * own children. The other is a parameterised test that loads a clip or controller by name and
 * inspects the ContentError it throws. Its cases come from two tables, one for clips and one for
 * controllers, so another fault is added as a row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "AnimTestSupport.h"
#include "engine/content/ContentError.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace anim_test;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

using AnimFiles = AnimTest;

TEST_F(AnimFiles, ASceneAnimatorPlaysItsControllerOnItsOwnHierarchy) {
    runtime.LoadSceneNow("Shop");
    auto* customer = GameObject::Find("Customer");
    ASSERT_NE(customer, nullptr);
    auto* animator = customer->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Equality with the result of a direct Load shows that the scene and other callers share one
    // controller, and the next line shows the same for a clip.
    EXPECT_EQ(animator->controller(), AnimatorController::Load("Test")) << "loaded once";
    EXPECT_EQ(animator->controller()->states()[0].clip, AnimationClip::Load("Spin"));

    Frames(1);
    // One frame is 1/60 s of a clip that turns 180 degrees in 0.51 s, so the expected angle is
    // about 5.88 degrees.
    EXPECT_NEAR(customer->transform().localRotation(), 180 * (1 / 60.0f) / 0.51f, 1e-3f);

    // A copy binds to its own children, not to the original's.
    auto* copy = Instantiate(*customer);
    // Only the copy switches to Hold, whose hand reaches x = 3 after 30 frames. If the copy still
    // held the original's bindings, the original's hand would move instead and both checks below
    // would fail.
    copy->GetComponent<Animator>()->Play("Hold");
    Frames(30);
    EXPECT_NEAR(copy->transform().Find("Arm/Hand")->localPosition().x, 3, 1e-3f);
    EXPECT_EQ(customer->transform().Find("Arm/Hand")->localPosition(), Vec3(1, 2, 5));
}

struct BrokenCase {
    const char* name;
    bool controller;                    // else a clip
    std::vector<const char*> expected;  // all in the error
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name << (c.controller ? ".controller.json" : ".anim.json");
}

class BrokenFiles : public AnimTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFiles, GiveAnErrorNamingTheFileAndTheProblem) {
    const auto& k = GetParam();
    try {
        if (k.controller)
            AnimatorController::Load(k.name);
        else
            AnimationClip::Load(k.name);
        // FAIL returns from the test at once. An exception of another type is not caught below,
        // and GoogleTest reports it as a failure too.
        FAIL() << k.name << " loaded";
    } catch (const ContentError& e) {
        const std::string file =
            std::string("anim/") + k.name + (k.controller ? ".controller.json" : ".anim.json");
        // The error must carry the file that was asked for. For BrokenClip that is the controller,
        // even though the fault lies in a clip, whose own file name is expected in the message.
        EXPECT_THAT(e.file(), HasSubstr(file));
        for (const char* part : k.expected) EXPECT_THAT(e.what(), HasSubstr(part));
    }
}

// HugeLength expects 1e+39 to be refused because the largest finite float is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Clips, BrokenFiles,
    ::testing::Values(
        BrokenCase{"BadSyntax", false, {"line 1, column"}},
        BrokenCase{"UnknownProperty", false, {"curves[0].property", "unknown property 'colour'"}},
        BrokenCase{"KeysOutOfOrder", false, {"curves[0].keys[1]", "ascending time"}},
        BrokenCase{
            "WrongComponents", false, {"curves[0].keys[0]", "position takes 2 to 3 numbers"}},
        BrokenCase{"MixedComponents", false, {"curves[0].keys[1]", "the first key has 2"}},
        BrokenCase{"EventAfterEnd", false, {"events[0].time", "after the clip's end"}},
        BrokenCase{"LoopWithoutLength", false, {"length", "looping clip needs a length above 0"}},
        BrokenCase{"HugeLength", false, {"length", "within a float's range, got 1e+39"}},
        BrokenCase{"MisspeltKey", false, {"unknown key 'lenght'"}},
        BrokenCase{"MissingSprite", false, {"curves[0].keys[0]", "sprite 'Nope/Missing'"}},
        BrokenCase{"Nowhere", false, {"no such file"}},
        BrokenCase{"../fixtures/anim/anim/Walk", false, {"not a path inside the assets"}}));

INSTANTIATE_TEST_SUITE_P(
    Controllers, BrokenFiles,
    ::testing::Values(
        BrokenCase{"NoDefault", true, {"default state 'Run' does not exist"}},
        BrokenCase{"DuplicateState", true, {"state 'Idle' is named twice"}},
        BrokenCase{"NextUnknown", true, {"state 'Walk': next state 'Gone' does not exist"}},
        BrokenCase{"NextOnLoop", true, {"state 'Idle'", "'Spin' loops"}},
        BrokenCase{"BrokenClip", true, {"states[0].clip", "UnknownProperty.anim.json", "'colour'"}},
        BrokenCase{"MisspeltField", true, {"states[0].sped", "no such field"}},
        BrokenCase{"Nowhere", true, {"no such file"}}));

}  // namespace
