/*
 * Feeds simulated fingers to the game and checks which object receives a tap, a drag begin or a
 * drag end. Probe components count the calls, and the game is stepped after touches so that the
 * counts can be compared. A small movement is still a tap, a larger one becomes a drag if
 * something draggable is under the finger, and a touch never delivers both. DragSource extends the
 * same fixture to follow the copy that a DragObject hangs under the cursor. Throughout, 72 screen
 * pixels make one world unit.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/InputAPI.h"
#include "game/PlayTestSupport.h"
#include "objects/CursorObject.h"
#include "objects/DragObject.h"

namespace play_test {
namespace {

using engine::Vec2;

// What the target received: taps, drag begins, drag ends.
struct Seen {
    int taps, dragBegins, dragEnds;
    // Lets EXPECT_EQ compare all three counts at once; the field order is also the order in the
    // brace lists below.
    bool operator==(const Seen&) const = default;
};

// Makes a failed comparison print the named counts.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{taps " << s.taps << ", drag begins " << s.dragBegins << ", drag ends "
              << s.dragEnds << "}";
}

// One object that is both tappable and draggable, so each gesture shows which path it took.
class Input : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        target = MakeAt("Target", {0, 0});
        tap = target->AddComponent<TapProbe>();
        drag = target->AddComponent<DragProbe>();
        // Runs a frame so the new probes are in place before a finger comes down.
        game.Step();
        centre = game.ScreenPointOf("Target");
    }

    // A tap reaches its object as InteractionBegin, so the tap probe's begin count is the number
    // of taps.
    Seen seen() const { return {tap->calls.begin, drag->calls.begin, drag->calls.end}; }

    engine::GameObject* target = nullptr;
    TapProbe* tap = nullptr;
    DragProbe* drag = nullptr;
    Vec2 centre;  // the box reaches 36 px either side
};

enum class Finger { Down, Move, Up };
// The expected counts are totals since the start of the case, not changes made by this one action.
// The finger number comes last so that single-finger cases can leave it out.
struct Action {
    Finger what;
    Vec2 offset;  // screen pixels from the target's centre
    Seen after;
    int finger = 0;
};

// A 6 px move starts a drag and a 4 px move does not. The box ends at 36 px, so -46, -40 and -38
// lie outside it and -34 and -26 inside. A touch gets one drag attempt: once it has failed over
// empty space, moving onto the object starts nothing. A tap then depends on the distance from the
// touch-down to the last move: -40 to -34 is 6 px and taps, while -46 to -26 is 20 px and does
// not.
TEST_F(Input, GesturesReachTheObjectAsDragOrTap) {
    const struct {
        const char* name;
        std::vector<Action> actions;
    } cases[] = {
        {"moved 6 px: drag begins at the move, ends at the release, no tap",
         {{Finger::Down, {0, 0}, {0, 0, 0}},
          {Finger::Move, {6, 0}, {0, 1, 0}},
          {Finger::Up, {6, 0}, {0, 1, 1}}}},
        {"tap: one begin at the release",
         {{Finger::Down, {0, 0}, {0, 0, 0}}, {Finger::Up, {0, 0}, {1, 0, 0}}}},
        {"moved 4 px: no drag, a tap",
         {{Finger::Down, {0, 0}, {0, 0, 0}},
          {Finger::Move, {4, 0}, {0, 0, 0}},
          {Finger::Up, {4, 0}, {1, 0, 0}}}},
        {"lifted 30 px away after a 4 px move: a tap, measured to the last move",
         {{Finger::Down, {0, 0}, {0, 0, 0}},
          {Finger::Move, {4, 0}, {0, 0, 0}},
          {Finger::Up, {30, 0}, {1, 0, 0}}}},
        {"20 px from empty space onto the object: nothing",
         {{Finger::Down, {-46, 0}, {0, 0, 0}},
          {Finger::Move, {-38, 0}, {0, 0, 0}},
          {Finger::Move, {-26, 0}, {0, 0, 0}},
          {Finger::Up, {-26, 0}, {0, 0, 0}}}},
        {"away over empty space and back within 10 px: tap at the release point",
         {{Finger::Down, {-40, 0}, {0, 0, 0}},
          {Finger::Move, {-60, 0}, {0, 0, 0}},
          {Finger::Move, {-34, 0}, {0, 0, 0}},
          {Finger::Up, {-34, 0}, {1, 0, 0}}}},
        {"a second finger during a drag changes nothing",
         {{Finger::Down, {0, 0}, {0, 0, 0}},
          {Finger::Move, {6, 0}, {0, 1, 0}},
          {Finger::Down, {0, 0}, {0, 1, 0}, 1},
          {Finger::Up, {0, 0}, {0, 1, 0}, 1},
          {Finger::Move, {12, 0}, {0, 1, 0}},
          {Finger::Up, {12, 0}, {0, 1, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the same object, so its counts must start from zero each time.
        tap->calls = drag->calls = {};
        for (const Action& a : c.actions) {
            // Offsets are measured from the centre and do not add up from one action to the next.
            const Vec2 at = centre + a.offset;
            switch (a.what) {
                case Finger::Down:
                    game.FingerDown(at, a.finger);
                    break;
                case Finger::Move:
                    game.FingerMove(at, a.finger);
                    break;
                case Finger::Up:
                    game.FingerUp(at, a.finger);
                    break;
            }
            // One step per action puts each finger event in a frame of its own, so a wrong count
            // points at the action that caused it.
            game.Step();
            EXPECT_EQ(seen(), a.after) << "after the finger at " << a.offset.x;
        }
        // Idle frames separate this case's release from the next case's touch.
        game.Step(2);
    }
}

// Throws when its drag ends.
struct ThrowingDrag : DragProbe {
    void InteractionEnd() override {
        // Counts the call before throwing, so a failed end still shows up in the total.
        DragProbe::InteractionEnd();
        throw std::runtime_error("the drop failed");
    }
};

TEST_F(Input, ADragEndThatThrowsIsNotRepeatedAtLaterTouches) {
    // Four units, or 288 px, from the target, so its gestures cannot touch the other probes.
    auto* thrower = MakeAt("Thrower", {-4, 0})->AddComponent<ThrowingDrag>();
    game.Step();
    const Vec2 from = game.ScreenPointOf("Thrower");
    game.Drag(from, from + Vec2(20, 0));
    EXPECT_EQ(thrower->calls.begin, 1);
    EXPECT_EQ(thrower->calls.end, 1);
    game.Tap(centre);
    // This drag runs 100 px off the centre, outside the target's box, and should reach nothing. If
    // the failed drag were still held, the releases of these two touches would raise its end count
    // past 1.
    game.Drag(centre + Vec2(0, 100), centre + Vec2(30, 100));
    game.Step(2);
    EXPECT_EQ(thrower->calls.end, 1) << "the failed drag was let go";
    EXPECT_EQ(seen(), (Seen{1, 0, 0})) << "later touches work as usual";
}

TEST_F(Input, TouchOverAButtonReachesNoObject) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->SetLayer(engine::NameToLayer("UI"));
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* button = engine::GameObject::Create("Button", &canvas->transform());
    button->SetLayer(engine::NameToLayer("UI"));
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    // Anchors at opposite corners with a zero size delta stretch the button over the whole canvas,
    // so it covers the target wherever the finger lands.
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    game.Step();
    game.Tap(centre);
    // The tap and the drag are both tried, because each takes its own path to an object.
    game.Drag(centre, centre + Vec2(30, 0));
    game.Step(2);
    EXPECT_EQ(seen(), (Seen{0, 0, 0}));
}

TEST_F(Input, OnlyObjectsOnTheInputLayerAreReached) {
    const struct {
        const char* inputLayer;
        const char* objectLayer;
        int taps;
    } cases[] = {
        {"Default", "Default", 1},
        {"UI", "Default", 0},
        {"UI", "UI", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inputLayer) + " input, object on " + c.objectLayer);
        // Both layers are set on every round because the manager and the target are reused; only a
        // matching pair lets the tap through.
        input->SetInputLayer(c.inputLayer);
        target->SetLayer(engine::NameToLayer(c.objectLayer));
        tap->calls = {};
        game.Tap(centre);
        game.Step(2);
        EXPECT_EQ(tap->calls.begin, c.taps);
    }
}

TEST_F(Input, CursorFollowsTouchZeroInFixedSteps) {
    auto* cursor = engine::GameObject::Create("Cursor");
    cursor->SetTag("InputCursor");
    cursor->AddComponent<CursorObject>();
    // Nothing hands this object to the manager; it is the tag set above that lets the manager pick
    // it as its cursor.
    game.FingerDown(centre + Vec2(72, 36));
    // The offset of 72 and 36 px is 1 and 0.5 units. The cursor moves in fixed steps, so it is
    // given two frames to arrive.
    game.Step(2);
    EXPECT_EQ(input->cursorObject(), cursor);
    EXPECT_NEAR(cursor->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(cursor->transform().position().y, 0.5, 1e-3);
    game.FingerMove(centre + Vec2(-144, 0));
    game.Step(2);
    // The offset is taken from the centre again, so -144 px gives x = -2 and not 1 - 2.
    EXPECT_NEAR(cursor->transform().position().x, -2, 1e-3);
    game.FingerUp(centre + Vec2(-144, 0));
    game.Step(3);
    EXPECT_NEAR(cursor->transform().position().x, -2, 1e-3);  // stays when the finger is up
}

// A drag source and the cursor, ready for a drag.
class DragSource : public Input {
protected:
    void SetUp() override {
        Input::SetUp();
        cursor = engine::GameObject::Create("Cursor");
        cursor->SetTag("InputCursor");
        cursor->AddComponent<CursorObject>();
        // The original stands in for a template; its copies register as they wake.
        piece = engine::GameObject::Create("Piece");
        piece->AddComponent<CursorObject>();
        source = MakeAt("Source", {-4, 0});
        dragObject = source->AddComponent<DragObject>();
        // Set before the step below, so the source has its template before the first drag.
        dragObject->DraggableObject = piece;
        game.Step();
        from = game.ScreenPointOf("Source");
    }
    // Down on the source and 6 px on: the drag begins and a copy hangs under the cursor.
    void BeginDrag() {
        game.FingerDown(from);
        game.Step();
        game.FingerMove(from + Vec2(6, 0));
        game.Step(2);
    }

    engine::GameObject* cursor = nullptr;
    engine::GameObject* piece = nullptr;
    engine::GameObject* source = nullptr;
    DragObject* dragObject = nullptr;
    Vec2 from;
};

TEST_F(DragSource, ACancelledDragHoldsStillUntilTheNextTouchEndsIt) {
    BeginDrag();
    // 144 px is 2 units, so the cursor goes from the source at -4 to -2.
    game.FingerMove(from + Vec2(144, 0));
    game.Step(2);
    ASSERT_TRUE(dragObject->instantObject);
    ASSERT_NEAR(cursor->transform().position().x, -2, 1e-3);
    game.CancelTouches();
    // Ten frames give a cursor that had lost its touch time to drift away, which the next checks
    // would show.
    game.Step(10);
    EXPECT_NEAR(cursor->transform().position().x, -2, 1e-3) << "not off to a corner";
    EXPECT_NEAR(cursor->transform().position().y, 0, 1e-3);
    EXPECT_EQ(TaviAPI::InputAPI::GetInputPos(0), from + Vec2(144, 0));
    EXPECT_TRUE(dragObject->instantObject) << "a cancelled touch delivers nothing";

    // instantObject is a field the source may clear, so a separate Ref is needed to see this very
    // copy destroyed.
    engine::Ref<ObjectBase> copy = dragObject->instantObject;
    // This tap lands on the target, which would normally count it; here its release is spent on
    // ending the cancelled drag.
    game.Tap(centre);
    game.Step(2);
    EXPECT_FALSE(copy) << "the next touch's end ends the earlier drag";
    EXPECT_EQ(seen(), (Seen{0, 0, 0})) << "and that touch delivers nothing else";
}

TEST_F(DragSource, ADisabledAndReEnabledSourceStillDrags) {
    // Deactivating the object and disabling the behaviour are separate ways of switching the
    // source off, and either must leave it able to drag again.
    for (bool viaObject : {true, false}) {
        SCOPED_TRACE(viaObject ? "object deactivated" : "behaviour disabled");
        if (viaObject)
            source->SetActive(false);
        else
            dragObject->SetEnabled(false);
        // A frame passes while it is off, so the change is seen before it is undone.
        game.Step();
        if (viaObject)
            source->SetActive(true);
        else
            dragObject->SetEnabled(true);
        game.Step();
        BeginDrag();
        ASSERT_TRUE(dragObject->instantObject);
        EXPECT_EQ(dragObject->instantObject->transform().parent(), &cursor->transform());
        game.FingerUp(from + Vec2(6, 0));
        game.Step(2);
        // Also a precondition for the second round, which must not begin with a copy left over.
        EXPECT_FALSE(dragObject->instantObject);
    }
}

TEST_F(Input, ADragObjectDestroyedMidDragGetsNoEndAndTheReleaseCanTap) {
    game.FingerDown(centre);
    game.Step();
    game.FingerMove(centre + Vec2(6, 0));
    game.Step();
    ASSERT_EQ(seen(), (Seen{0, 1, 0}));
    // Removes only the drag component; the tap probe on the same object stays and can take the
    // release.
    engine::Destroy(drag);
    game.Step();
    game.FingerUp(centre + Vec2(6, 0));
    game.Step();
    // Read from the tap probe directly, since seen() would go through the destroyed drag probe.
    EXPECT_EQ(tap->calls.begin, 1) << "handled as a touch without a drag: within 10 px, a tap";
}

TEST_F(Input, AMoveOf6To9PixelsOnAnObjectThatCannotBeDraggedStillTaps) {
    auto* tapOnly = MakeAt("TapOnly", {4, 0})->AddComponent<TapProbe>();
    game.Step();
    const Vec2 at = game.ScreenPointOf("TapOnly");
    // These distances are long enough to attempt a drag but still below the 10 px tap limit, so a
    // failed attempt must not use up the tap.
    for (float moved : {6.0f, 7.5f, 9.0f}) {
        SCOPED_TRACE(moved);
        tapOnly->calls = {};
        game.Drag(at, at + Vec2(0, moved), 3);
        game.Step();
        EXPECT_EQ(tapOnly->calls.begin, 1);
    }
    tapOnly->calls = {};
    // The limit itself is excluded: 9 px taps and exactly 10 px does not.
    game.Drag(at, at + Vec2(0, 10), 3);
    EXPECT_EQ(tapOnly->calls.begin, 0) << "10 px is no longer a tap";
}

TEST_F(DragSource, HangsACopyUnderTheCursorWhileDragging) {
    game.FingerDown(from);
    game.Step();
    game.FingerMove(from + Vec2(6, 0));  // the drag attempt looks where the finger is now
    game.Step();
    ASSERT_TRUE(dragObject->instantObject);
    // Hanging from the cursor's transform is what makes the copy follow the finger; the steps
    // below therefore check only the cursor.
    EXPECT_EQ(dragObject->instantObject->transform().parent(), &cursor->transform());
    game.FingerMove(from + Vec2(72, 0));
    game.Step(2);
    // 72 px is one unit, so the cursor moves from -4 to -3.
    EXPECT_NEAR(cursor->transform().position().x, -3, 1e-3);
    game.FingerMove(from + Vec2(144, 0));
    game.Step(2);
    EXPECT_NEAR(cursor->transform().position().x, -2, 1e-3);
    engine::Ref<ObjectBase> copy = dragObject->instantObject;
    game.FingerUp(from + Vec2(144, 0));
    game.Step(3);
    EXPECT_FALSE(dragObject->instantObject);
    // Separate from the check above: that one shows the source forgot the copy, this one that the
    // copy itself is gone.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(dragObject->interactionActive());
}

}  // namespace
}  // namespace play_test
