/*
 * Steps an Animator through a fixed number of virtual frames and checks what it writes, which
 * events it fires and what state it reports. Most tests build the same small hierarchy with
 * MakeCustomer, choose a state with Play, advance with Frames and then compare transforms, the
 * state info or the journal in which Listener components record their calls with a frame number.
 * Expected values follow from 1/60 s a frame, so a change to the frame step or to the clips'
 * lengths and keys changes the numbers throughout. The last test builds its clip and controller in
 * code instead of loading them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "AnimTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LogCapture.h"

using namespace engine;
using namespace anim_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The virtual time of one Frames step, so Frames(60) plays 1 s at speed 1.
constexpr float kFrame = 1.0f / 60.0f;

// Customer, with Arm/Hand at (1, 2, 5), a Listener and an Animator on the Test controller.
struct Customer {
    // These are plain pointers into the scene and own nothing. Once a test destroys one of the
    // objects, its pointer here must not be used again.
    GameObject* root;
    Transform* hand;
    Listener* listener;
    Animator* animator;

    AnimatorStateInfo state() const { return animator->GetCurrentAnimatorStateInfo(0); }
};

// The children and the hand's position are set up before the controller is assigned, so (1, 2, 5)
// is the bound value that later tests expect to see put back.
Customer MakeCustomer(const char* name = "Customer") {
    auto* root = GameObject::Create(name);
    auto* arm = GameObject::Create("Arm", &root->transform());
    auto* hand = GameObject::Create("Hand", &arm->transform());
    hand->transform().SetLocalPosition({1, 2, 5});
    auto* listener = root->AddComponent<Listener>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Test"));
    return {root, &hand->transform(), listener, animator};
}

// Returns a count and not a yes or no, so that tests can tell a message logged once from one
// repeated every loop. The texts are kept in a local so that begin and end belong to the same
// container.
std::size_t LinesWith(const LogCapture& log, const std::string& text) {
    const auto texts = log.texts();
    return std::count_if(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

using AnimatorEvents = AnimTest;

TEST_F(AnimatorEvents, FireOnceEachWhenCrossedInTimeOrder) {
    auto c = MakeCustomer();
    c.animator->Play("Hold");
    // Seventy frames run ten past the end of the 1 s clip. ElementsAre allows no extra entries, so
    // an OnEnd repeated while the state stays would fail the test.
    Frames(70);
    // OnStart at 0 fires on the first frame; First (0.255) and Second (0.26, listed first in
    // the file) fall in frame 16; OnEnd at the clip's end fires once though the state stays.
    EXPECT_THAT(journal, ElementsAre("OnStart@1", "First@16", "Second@16", "OnEnd@60"));
}

TEST_F(AnimatorEvents, LoopingClipFiresItsEventsOncePerLoop) {
    MakeCustomer();  // the default state loops 0.51 s, events at 0 and 0.125
    Frames(70);
    // An event fires in the first frame whose end time reaches it. The loop is 0.51 * 60 = 30.6
    // frames long, so the second OnLoop falls in frame 31 and the third, at 61.2, in frame 62. The
    // ticks follow at 7.5, 38.1 and 68.7, which gives frames 8, 39 and 69.
    EXPECT_THAT(journal, ElementsAre("OnLoop@1", "OnTick@8", "OnLoop@31", "OnTick@39", "OnLoop@62",
                                     "OnTick@69"));
}

// Loops far shorter than a frame (1e-9 s, and 1e-30 s, past what a long counts) fire their
// events a few times a frame, not millions, and play goes on.
TEST_F(AnimatorEvents, ALoopFarShorterThanAFrameFiresAFewTimesAFrame) {
    auto c = MakeCustomer();
    c.animator->SetController(AnimatorController::Load("Tiny"));
    for (const char* state : {"Nano", "Pico"}) {
        SCOPED_TRACE(state);
        c.animator->Play(state, -1, 0);
        // Cleared after Play so that the bounds below count just this state's three frames: at
        // least one event a frame on average and at most four. At 1e-9 s a loop, one frame spans
        // more than 16 million loops.
        journal.clear();
        Frames(3);
        EXPECT_GE(journal.size(), 3u);
        EXPECT_LE(journal.size(), 3u * 4u);
        EXPECT_TRUE(c.state().IsName(state));
    }
}

TEST_F(AnimatorEvents, ReachEveryComponentWithTheOperationEnabledOrNot) {
    auto c = MakeCustomer();
    c.root->AddComponent<Listener>()->label = "b:";
    auto* off = c.root->AddComponent<Listener>();
    off->label = "off:";
    // Disabling a component does not stop it from receiving events. The journal below also fixes
    // the order, which is the order in which the components were added.
    off->SetEnabled(false);
    c.animator->Play("Hold");
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("OnStart@1", "b:OnStart@1", "off:OnStart@1"));
}

TEST_F(AnimatorEvents, AnOperationNoComponentHasIsReportedOnceAndPlayGoesOn) {
    LogCapture log;
    auto c = MakeCustomer();
    c.animator->Play("Mute");  // loops 0.5 s: "Nobody" at 0.11, OnTick at 0.21
    Frames(70);
    // The event at 0.11 s is crossed in frames 7, 37 and 67, yet one line is expected, so the
    // report is not repeated on each loop.
    EXPECT_EQ(LinesWith(log, "'Nobody'"), 1u);
    EXPECT_EQ(LinesWith(log, "Customer: clip 'Mute' has an event at 0.11 s calling 'Nobody'"), 1u);
    EXPECT_THAT(journal, ElementsAre("OnTick@13", "OnTick@43"));
}

TEST_F(AnimatorEvents, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    auto c = MakeCustomer();
    c.root->AddComponent<Listener>()->label = "b:";
    c.animator->Play("Boom");
    Frames(10);
    // Both listeners record Boom before their handlers fail, so a failure in the first must not
    // keep the second from being called. OnTick in frame 6 shows that later events still arrive.
    // Unlike a missing operation, each failure gets its own log line, hence two.
    EXPECT_THAT(journal, ElementsAre("Boom@3", "b:Boom@3", "OnTick@6", "b:OnTick@6"));
    EXPECT_EQ(LinesWith(log, "Customer (animation event 'Boom'): the handler failed"), 2u);
}

using AnimatorPlay = AnimTest;

TEST_F(AnimatorPlay, SwitchesStateByNameAndRestartsItsTime) {
    auto c = MakeCustomer();
    Frames(10);
    ASSERT_TRUE(c.state().IsName("Idle"));

    c.animator->Play("Hold");
    // The switch shows at once, before a frame has run.
    EXPECT_TRUE(c.state().IsName("Hold"));
    EXPECT_EQ(c.state().normalizedTime, 0);
    Frames(30);
    EXPECT_NEAR(c.state().normalizedTime, 0.5f, 1e-4f);
    // Hold moves the hand's x from 0 to 6 over 1 s, so half way through it is at 3.
    EXPECT_NEAR(c.hand->localPosition().x, 3.0f, 1e-3f);

    c.animator->Play("Hold");  // already playing: goes on
    EXPECT_NEAR(c.state().normalizedTime, 0.5f, 1e-4f);
    c.animator->Play("Hold", -1, 0);
    EXPECT_EQ(c.state().normalizedTime, 0);
    // The third argument is a fraction of the clip, not seconds. A frame advances time before it
    // writes the pose, so the checks expect 0.75 + 1/60, about 0.767, and x at about 4.6.
    c.animator->Play("Hold", 0, 0.75f);
    Frames(1);
    EXPECT_NEAR(c.state().normalizedTime, 0.75f + kFrame, 1e-4f);
    EXPECT_NEAR(c.hand->localPosition().x, 6 * (0.75f + kFrame), 1e-3f);
}

TEST_F(AnimatorPlay, AnUnknownStateIsLoggedAndTheCurrentOneGoesOn) {
    auto c = MakeCustomer();
    c.animator->Play("Hold");
    Frames(6);
    LogCapture log;
    c.animator->Play("Run");
    EXPECT_EQ(LinesWith(log, "Customer: controller 'Test' has no state 'Run'"), 1u);
    Frames(6);
    EXPECT_TRUE(c.state().IsName("Hold"));
    // Six frames before the failed call and six after it add up to 12/60 = 0.2, so the call
    // neither restarted nor held up the state.
    EXPECT_NEAR(c.state().normalizedTime, 12 * kFrame, 1e-4f);
}

TEST_F(AnimatorPlay, AFinishedStateMovesToItsNextState) {
    auto c = MakeCustomer();
    c.animator->Play("Walk");  // 1 s, then Idle
    Frames(59);
    EXPECT_TRUE(c.state().IsName("Walk"));
    Frames(1);
    EXPECT_TRUE(c.state().IsName("Idle"));
    // Idle is entered in the frame that completes Walk and still stands at exactly 0. Its first
    // movement comes with the next frame.
    EXPECT_EQ(c.state().normalizedTime, 0);
    Frames(1);
    EXPECT_GT(c.root->transform().localRotation(), 0) << "the next state plays";
}

TEST_F(AnimatorPlay, AStateHoldsWhatItDoesNotAnimateAtTheBoundValue) {
    auto c = MakeCustomer();
    c.animator->Play("Hold");
    Frames(30);
    // Makes sure that Hold really moved the hand, since the last check would otherwise pass
    // without anything being put back.
    ASSERT_NE(c.hand->localPosition(), Vec3(1, 2, 5));
    c.animator->Play("Idle");  // animates the root's rotation only
    Frames(1);
    EXPECT_EQ(c.hand->localPosition(), Vec3(1, 2, 5));
}

TEST_F(AnimatorPlay, RebindPutsBackWhatWasAnimatedAndRestartsTheDefault) {
    auto c = MakeCustomer();
    Frames(10);
    c.animator->Play("Hold");
    Frames(30);
    ASSERT_NE(c.hand->localPosition(), Vec3(1, 2, 5));

    // The checks follow with no frame in between, so Rebind itself must restore the values and
    // select the default state.
    c.animator->Rebind();
    EXPECT_EQ(c.hand->localPosition(), Vec3(1, 2, 5));
    EXPECT_EQ(c.root->transform().localRotation(), 0);
    EXPECT_TRUE(c.state().IsName("Idle"));
    EXPECT_EQ(c.state().normalizedTime, 0);
}

TEST_F(AnimatorPlay, AnAnimatedChildThatIsDestroyedIsLeftAloneAndANewOneWaitsForRebind) {
    auto c = MakeCustomer();
    c.animator->Play("Hold");
    Frames(10);
    // The parent is fetched while the hand is still alive, because c.hand dangles once the
    // destroyed object is gone.
    Transform& arm = *c.hand->parent();
    Destroy(&c.hand->gameObject());
    Frames(1);  // gone at the end of this frame; the animator must not write to it after
    Frames(5);
    // A new hand of the same name (perhaps where the old one lay in memory) is not bound yet.
    Transform& hand = GameObject::Create("Hand", &arm)->transform();
    // Only 21 of Hold's 60 frames have run by now, so the state is still playing. The new hand
    // stays at the origin because it is not bound, not because the clip has ended.
    Frames(5);
    EXPECT_EQ(hand.localPosition(), Vec3(0, 0, 0));
    c.animator->Rebind();
    // Rebind goes back to the default state, so Hold has to be chosen again to move the new hand.
    c.animator->Play("Hold", 0, 0.5f);
    Frames(1);
    EXPECT_NEAR(hand.localPosition().x, 6 * (0.5f + kFrame), 1e-3f);
}

TEST_F(AnimatorPlay, ADisabledOrInactiveAnimatorStandsStill) {
    auto c = MakeCustomer();
    c.animator->Play("Hold");
    const std::vector<std::pair<const char*, std::function<void(bool)>>> ways{
        {"component disabled", [&](bool on) { c.animator->SetEnabled(on); }},
        {"object inactive", [&](bool on) { c.root->SetActive(on); }},
    };
    for (const auto& [way, turn] : ways) {
        // The previous round ends in the default state, so each round starts Hold again from 0.
        c.animator->Play("Hold", -1, 0);
        Frames(10);
        turn(false);
        const Vec3 hand = c.hand->localPosition();
        const float time = c.state().normalizedTime;
        journal.clear();
        // Hold was stopped after frame 10 and has events in frame 16. If it kept running for these
        // 20 frames, the journal would not stay empty.
        Frames(20);
        EXPECT_EQ(c.hand->localPosition(), hand) << way;
        EXPECT_EQ(c.state().normalizedTime, time) << way;
        EXPECT_TRUE(journal.empty()) << way;

        turn(true);
        EXPECT_TRUE(c.state().IsName("Idle")) << way << ": enabling starts the default state";
        EXPECT_EQ(c.state().normalizedTime, 0) << way;
    }
}

struct ClockCase {
    const char* state;
    float animatorSpeed;
    int frames;
    // The length is in seconds, while normalizedTime counts clip lengths and passes 1 when a state
    // loops.
    float length, normalizedTime;
    bool loop;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.state << " at speed " << c.animatorSpeed << " for " << c.frames << " frames";
}

// AnimTest is already the fixture, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class StateClock : public AnimTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(StateClock, LengthAndNormalizedTimeFollowTheVirtualClock) {
    const auto& k = GetParam();
    auto c = MakeCustomer();
    c.animator->speed = k.animatorSpeed;
    c.animator->Play(k.state);
    Frames(k.frames);
    const auto info = c.state();
    EXPECT_TRUE(info.IsName(k.state));
    EXPECT_FLOAT_EQ(info.length, k.length);
    EXPECT_NEAR(info.normalizedTime, k.normalizedTime, 1e-4f);
    EXPECT_EQ(info.loop, k.loop);
}

// The animator's speed slows progress but leaves the length alone: at 0.5, 60 frames reach the
// middle of a clip still reported as 1 s long. Idle runs 0.85 s of a 0.51 s loop, so its
// normalized time is about 1.67, where Hold stops at 1.
INSTANTIATE_TEST_SUITE_P(
    Clips, StateClock,
    ::testing::Values(ClockCase{"Hold", 1, 30, 1, 0.5f, false},
                      ClockCase{"Hold", 1, 90, 1, 1, false},  // stops at the end
                      ClockCase{"Hold", 0.5f, 60, 1, 0.5f, false},
                      ClockCase{"WalkFast", 1, 15, 0.5f, 0.5f, false},
                      ClockCase{"Idle", 1, 51, 0.51f, 51 * kFrame / 0.51f, true}));  // past 1

TEST_F(AnimatorPlay, SteppedAndColourKeysReachTheRendererAndTheChild) {
    auto frame = [](const char* name) {
        return std::make_shared<Sprite>(name, name, nullptr, SDL_Rect{0, 0, 1, 1}, Vec2{0.5f, 0.5f},
                                        100.0f);
    };
    const auto first = frame("First"), a = frame("A"), b = frame("B");
    // An AnimValue holds numbers and a sprite. Number curves leave the sprite null, and sprite
    // curves leave the numbers empty.
    auto number = [](float v) { return AnimValue{{v}, nullptr}; };
    std::vector<AnimationCurve> curves{
        {"", AnimProperty::Find("sprite"), 1, {{0, {{}, a}}, {0.1f, {{}, b}}}},
        {"", AnimProperty::Find("alpha"), 1, {{0, number(1)}, {0.3f, number(0)}}},
        {"Bubble", AnimProperty::Find("active"), 1, {{0, number(0)}, {0.2f, number(1)}}},
    };
    auto clip = std::make_shared<AnimationClip>("Blink", 0.3f, false, std::move(curves),
                                                std::vector<AnimationEvent>{});
    auto controller = std::make_shared<AnimatorController>(
        "Blink", std::vector<AnimatorState>{{"Blink", clip}}, 0);

    auto* root = GameObject::Create("Lamp");
    auto* bubble = GameObject::Create("Bubble", &root->transform());
    auto* renderer = root->AddComponent<SpriteRenderer>();
    // Set before the controller is assigned, so that this sprite is the one Rebind puts back at
    // the end.
    renderer->sprite = first;
    root->AddComponent<Animator>()->SetController(controller);

    Frames(1);
    EXPECT_EQ(renderer->sprite, a);
    EXPECT_FALSE(bubble->activeSelf());
    // Nine frames make 0.15 s. Alpha is interpolated, 1 - 0.15 / 0.3 = 0.5, while the sprite has
    // stepped to the key at 0.1 s. The active curve is stepped as well, so the child stays off
    // until its key at 0.2 s.
    Frames(8);  // 0.15 s
    EXPECT_EQ(renderer->sprite, b);
    EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4f);
    EXPECT_FALSE(bubble->activeSelf());
    Frames(4);  // 0.2167 s
    EXPECT_TRUE(bubble->activeSelf());

    root->GetComponent<Animator>()->Rebind();
    EXPECT_EQ(renderer->sprite, first);
    EXPECT_EQ(renderer->color, Color::White());
    EXPECT_TRUE(bubble->activeSelf());
}

}  // namespace
