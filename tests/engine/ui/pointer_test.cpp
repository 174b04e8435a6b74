/*
 * Pushes finger events into the runtime, one frame at a time, and checks whether a touch counts as
 * being on the UI and who gets it when a dragging parent holds a button. Probe components record
 * what they see or are told, and the tests compare those records with a table of cases. A pushed
 * event is handled when the next Frame runs, so pushes and frames alternate and their order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// What the game's input does: asks, in Update, whether the touch is on the UI.
class OverUiProbe : public Behaviour {
public:
    bool overUi = false;

protected:
    void Update() override { overUi = EventSystem::IsPointerOverGameObject(); }
};

// Keeps the drag callbacks in the order they arrive and adds up their deltas, so a test can check
// both the sequence and the whole distance.
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<std::string> events;
    Vec2 dragged;
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData& d) override {
        events.push_back("drag");
        dragged = dragged + d.delta;
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

}  // namespace

class PointerOverUi : public UiTest {};

TEST_F(PointerOverUi, TrueOnlyOverAnActiveRaycastTarget) {
    auto* canvas = MakeCanvas();
    MakeBox("Image", *canvas, {100, 100, 200, 200})->AddComponent<Image>();
    MakeBox("Decoration", *canvas, {400, 100, 200, 200})->AddComponent<Image>()->raycastTarget =
        false;
    MakeBox("Disabled", *canvas, {700, 100, 200, 200})->AddComponent<Image>()->SetEnabled(false);
    auto* hidden = MakeBox("Hidden", *canvas, {1000, 100, 200, 200});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    auto* probe = GameObject::Create("Probe")->AddComponent<OverUiProbe>();
    runtime.Frame();

    struct Case {
        const char* name;
        Vec2 at;
        bool over;
    };
    // Each touch lands 50 units inside a box's corner: x 450 is in the decoration, which spans 400
    // to 600. The last three points would count as UI but for the one property that their box has
    // switched off.
    const Case cases[] = {
        {"over an image", {150, 150}, true},
        {"empty space", {1500, 800}, false},
        {"an image that is no raycast target", {450, 150}, false},
        {"a disabled image", {750, 150}, false},
        {"an image under an inactive object", {1050, 150}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushFinger(SDL_FINGERDOWN, c.at.x, c.at.y);
        runtime.Frame();
        // This asks after the frame has ended, while the probe holds what Update was told during
        // it. Both agree only if the touch is handled before Update runs.
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over);
        EXPECT_EQ(probe->overUi, c.over) << "already known in Update of the touch's frame";
        // The finger is lifted again in each case, so that the next one starts with no touch held.
        PushFinger(SDL_FINGERUP, c.at.x, c.at.y);
        runtime.Frame();
        runtime.Frame();
        EXPECT_FALSE(EventSystem::IsPointerOverGameObject()) << "no touch, nothing over the UI";
    }
}

class PointerDrag : public UiTest {};

// A list that drags, holding a button: a drag moves the list and takes the click away.
TEST_F(PointerDrag, DraggingAParentCancelsTheClickOfWhatWasPressed) {
    struct Case {
        const char* name;
        float move;
        std::vector<std::string> dragEvents;
        int clicks;
    };
    // The finger travels in two equal steps. A move of 60 goes 30 and 30, which must give one
    // begin, a drag for each step and an end at the lift. A move of 5 goes 2.5 and 2.5 and must
    // stay a click.
    const Case cases[] = {
        {"a tap", 0, {}, 1},
        {"a wobble under the threshold", 5, {}, 1},
        {"a drag", 60, {"begin", "drag", "drag", "end"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* canvas = MakeCanvas();
        auto* list = MakeBox("List", *canvas, {100, 100, 800, 400});
        list->AddComponent<Image>();
        auto* probe = list->AddComponent<DragProbe>();
        auto* item = MakeBox("Item", *list, {0, 0, 800, 100});
        item->AddComponent<Image>();
        int clicks = 0;
        item->AddComponent<Button>()->onClickHandlers.Add([&] { ++clicks; });
        runtime.Frame();

        // The item covers x 100 to 900 and y 100 to 200 of the canvas, so this point is on the
        // item and on the list behind it. The button is what gets pressed, the list is what can be
        // dragged.
        PushFinger(SDL_FINGERDOWN, 200, 150);
        runtime.Frame();
        PushFinger(SDL_FINGERMOTION, 200 + c.move / 2, 150);
        runtime.Frame();
        PushFinger(SDL_FINGERMOTION, 200 + c.move, 150);
        runtime.Frame();
        PushFinger(SDL_FINGERUP, 200 + c.move, 150);
        runtime.Frame();

        EXPECT_EQ(probe->events, c.dragEvents);
        EXPECT_EQ(clicks, c.clicks);
        // The deltas must add up to the full travel, 30 + 30 = 60, with the step that crossed the
        // threshold included.
        EXPECT_NEAR(probe->dragged.x, c.dragEvents.empty() ? 0 : c.move, 1);
        // The canvas goes before the next pass, so that the next touch meets only its own list and
        // no button keeps a reference to this pass's clicks.
        Destroy(canvas);
        runtime.Frame();
    }
}
