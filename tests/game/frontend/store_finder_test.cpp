// The map's moves: positioning and its clamps, the arrows' rule, the overshoot-and-settle
// move, and where a drag or swipe ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "frontend/BackgroundScroll_DragObject.h"
#include "frontend/StoreFinder.h"

namespace {

using State = StoreFinder::DRAGSTATE;

// Three stores at local x 0, 10 and 20 on a background that shows the first at x 0 and the
// last at x -20.
class Map : public ::testing::Test {
protected:
    // Runs once per suite, before any test creates a component.
    static void SetUpTestSuite() { RegisterGameTypes(); }
    void SetUp() override {
        background = engine::GameObject::Create("Background");
        scroll = background->AddComponent<BackgroundScroll_DragObject>();
        scroll->minX = 0;
        // maxX is the smaller number: the background slides left to bring later stores into view,
        // so store i is centred at x = -10 * i.
        scroll->maxX = -20;
        auto* finderObject = engine::GameObject::Create("StoreFinder");
        finderObject->SetActive(false);  // the store list is set before it wakes
        finder = finderObject->AddComponent<StoreFinder>();
        for (int i = 0; i < 3; ++i) {
            auto* store = engine::GameObject::Create("Store", &background->transform());
            store->transform().SetLocalPosition({10.0f * i, 0, 0});
            finder->storeList.emplace_back(store);
        }
        // The order matters: the first entry of MoveButton is the left arrow and the second the
        // right one. Going through pointers to the members fills left and right in the same pass.
        for (auto** b : {&left, &right}) {
            *b = engine::GameObject::Create("Arrow")->AddComponent<engine::Button>();
            finder->MoveButton.emplace_back(*b);
        }
        finder->background_ScrollObject = background;
        scroll->storeFinder = finder;
        finderObject->SetActive(true);
    }
    float x() const { return background->transform().localPosition().x; }
    // Moves only the background, as a drag would; the finder's index stays where it was.
    void PutAt(float bx) { background->transform().SetLocalPosition({bx, 0, 0}); }

    engine::testing::Driver game;
    engine::GameObject* background = nullptr;
    BackgroundScroll_DragObject* scroll = nullptr;
    StoreFinder* finder = nullptr;
    engine::Button *left = nullptr, *right = nullptr;
};

struct PositionCase {
    int asked;
    int index;
    float x;
    bool leftOn, rightOn;
};
class Positioning : public Map, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(Positioning, ClampsTheIndexAndSetsTheArrows) {
    const PositionCase& c = GetParam();
    finder->SetPosition(c.asked, false);
    EXPECT_EQ(finder->GetIndex(), c.index);
    EXPECT_FLOAT_EQ(x(), c.x);
    EXPECT_EQ(left->interactable, c.leftOn);
    EXPECT_EQ(right->interactable, c.rightOn);
    EXPECT_FALSE(finder->IsMoveAnimationing()) << "a move without animation ends at once";
}

// Out-of-range requests land on the nearest end: -3 gives store 0 and 7 gives store 2. The arrow
// pointing past an end is switched off there, and only the middle store leaves both on.
INSTANTIATE_TEST_SUITE_P(Stores, Positioning,
                         ::testing::Values(PositionCase{0, 0, 0, false, true},
                                           PositionCase{1, 1, -10, true, true},
                                           PositionCase{2, 2, -20, true, false},
                                           PositionCase{-3, 0, 0, false, true},
                                           PositionCase{7, 2, -20, true, false}));

TEST_F(Map, MoveIndexOutsideTheListDoesNothing) {
    // Starts from the middle so that clamping would show: -1 would move to store 0 and 3 to store
    // 2. Unlike SetPosition, MoveIndex must ignore both.
    finder->SetPosition(1, false);
    for (int asked : {-1, 3}) {
        finder->MoveIndex(asked, false);
        EXPECT_EQ(finder->GetIndex(), 1);
        EXPECT_FLOAT_EQ(x(), -10);
    }
}

TEST_F(Map, TargetsStayWithinTheBackgroundsRange) {
    // Store 2 asks for x = -20, which the range now cuts to -15.
    scroll->maxX = -15;  // the last store cannot be centred
    finder->SetPosition(2, false);
    EXPECT_FLOAT_EQ(x(), -15);
}

TEST_F(Map, ArrowsStepOneStoreAndStopAtTheEnds) {
    finder->MoveLeft();
    EXPECT_EQ(finder->GetIndex(), 0);
    finder->MoveRight();
    EXPECT_EQ(finder->GetIndex(), 1);
    // From store 1 these two calls ask for 2 and then 3; the second must leave the index at 2.
    finder->MoveRight();
    finder->MoveRight();
    EXPECT_EQ(finder->GetIndex(), 2);
}

TEST_F(Map, AnAnimatedMoveOvershootsThenSettlesExactly) {
    finder->SetPosition(1, true);
    EXPECT_TRUE(finder->IsMoveAnimationing());
    float lowest = x();
    int frames = 0;
    // The cap keeps a move that never finishes from hanging the test; the final check then reports
    // it.
    while (finder->IsMoveAnimationing() && frames < 120) {
        game.Step();
        // The move runs towards negative x, so the overshoot past -10 shows up as the minimum.
        lowest = std::min(lowest, x());
        ++frames;
    }
    // The distance d is -10, so each step is (-10 - 2) / 12.5 = -0.96, and 12 steps reach -11.52
    // before the map settles back.
    EXPECT_NEAR(lowest, -11.52f, 0.01f) << "12 steps of (d - 2) / 12.5 pass the store";
    EXPECT_FLOAT_EQ(x(), -10);
    EXPECT_FALSE(finder->IsMoveAnimationing());
}

TEST_F(Map, ADragStartStopsAMoveWhereItIs) {
    finder->SetPosition(2, true);
    game.Step(6);
    const float stopped = x();
    finder->DragStart();
    // Ten more frames would carry a live move further on, so an unchanged x proves it was stopped,
    // not merely slowed.
    game.Step(10);
    EXPECT_FALSE(finder->IsMoveAnimationing());
    EXPECT_FLOAT_EQ(x(), stopped);
}

struct DragCase {
    const char* name;
    int index;   // where the map was
    float endX;  // where the drag left the background
    State state;
    int result;
};
// Shows the case name in failure output in place of raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
class DragEnd : public Map, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragEnd, SnapsToTheNearestOrStepsOnASwipe) {
    const DragCase& c = GetParam();
    // Sets the index the drag started from; PutAt then shifts the background without touching it,
    // and DragEnd has to reconcile the two.
    finder->SetPosition(c.index, false);
    PutAt(c.endX);
    finder->DragEnd(c.state);
    // Long enough for the overshoot and the settling to finish, so the position can be compared
    // exactly.
    game.RunFor(1.0f);
    EXPECT_EQ(finder->GetIndex(), c.result);
    EXPECT_FLOAT_EQ(x(), -10.0f * c.result);
}

// The nearest store is found first, and a swipe adds a step when that is still the starting store.
// At x = -1 the nearest is 0 and RIGHT goes on to 1; at -9 the nearest is 1 and LEFT goes back to
// 0. At -6 the distances to stores 0 and 1 are 6 and 4, so store 1 wins without a swipe; at -5
// both are 5 and the lower index is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragEnd,
    ::testing::Values(DragCase{"SwipeWithTheFingerMovingLeftGoesOn", 0, -1, State::RIGHT, 1},
                      DragCase{"SwipeWithTheFingerMovingRightStaysOnTheFirst", 0, 1, State::LEFT,
                               0},
                      DragCase{"SwipeBackFromTheMiddle", 1, -9, State::LEFT, 0},
                      DragCase{"SwipePastTheLastIsClamped", 2, -21, State::RIGHT, 2},
                      DragCase{"NoSwipeSnapsToTheNearest", 0, -6, State::NONE, 1},
                      DragCase{"LongDragSnapsToTheNearestNotOneMore", 0, -18, State::RIGHT, 2},
                      DragCase{"EqualDistancesTakeTheFirst", 0, -5, State::NONE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwipeCase {
    float from, to;  // the finger's world x at the start and at the end
    State state;
};
class Swipe : public Map, public ::testing::WithParamInterface<SwipeCase> {};

// The swipe read from the finger: below 1 unit none, the finger moving right is LEFT.
TEST_P(Swipe, FingerMovementGivesTheSwipe) {
    // From the middle store each swipe has its own outcome: LEFT ends at 0, none at 1 and RIGHT at
    // 2.
    finder->SetPosition(1, false);
    scroll->inputPos = {GetParam().from, 0};
    scroll->lastPos = {GetParam().to, 0};
    // Marks the interaction as running so that InteractionEnd can be called directly, without a
    // simulated finger.
    scroll->SetInteractionActive(true);
    scroll->InteractionEnd();
    EXPECT_FALSE(scroll->interactionActive());
    const int expected = GetParam().state == State::NONE   ? 1
                         : GetParam().state == State::LEFT ? 0
                                                           : 2;
    // Read without a step: the index changes at once, even if the map still has to travel.
    EXPECT_EQ(finder->GetIndex(), expected);
}

// Movements of 0.9 in either direction stay below the limit of 1, while 1.5 passes it. The last
// row starts and ends at 2, showing that the difference counts and not the position.
INSTANTIATE_TEST_SUITE_P(Fingers, Swipe,
                         ::testing::Values(SwipeCase{0, 0.9f, State::NONE},
                                           SwipeCase{0, -0.9f, State::NONE},
                                           SwipeCase{0, 1.5f, State::LEFT},
                                           SwipeCase{0, -1.5f, State::RIGHT},
                                           SwipeCase{2, 2, State::NONE}));

TEST_F(Map, AnEmptyStoreListRemovesTheFinder) {
    auto* lone = engine::GameObject::Create("Lone");
    // The object is active, so the finder wakes with no stores. The Ref is what lets the test see
    // it vanish during the step.
    engine::Ref<StoreFinder> empty = lone->AddComponent<StoreFinder>();
    game.Step();
    EXPECT_FALSE(empty);
}

}  // namespace
