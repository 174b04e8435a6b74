/*
 * Follows one finger from press to release and calls the pointer handlers of the UI objects
 * involved. Process first ends a press that no longer matches the touch, then starts a new press,
 * or else handles dragging and finally release. Press picks the objects that will get the later
 * events, and Release sends the closing ones and clears the state. Targets are searched from the
 * hit object upwards, so a button can respond to a touch on its child.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool EventSystem::IsPointerOverGameObject() { return Runtime::Current().ui().pointerOverUI(); }

namespace {

// The object, from `from` up, with a live component implementing I.
template <class I>
GameObject* HandlerObject(GameObject* from) {
    for (GameObject* go = from; go; go = go->parent())
        for (const auto& c : go->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return go;
    return nullptr;
}

template <class I, class F>
void Send(GameObject* target, const char* event, F&& call) {
    if (!target) return;
    // Handlers may add or remove components; walk a list taken beforehand.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    auto& runtime = Runtime::Current();
    for (const auto& ref : handlers) {
        // Looked up again before each call, since an earlier handler may have destroyed or
        // disabled this one.
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled())
            runtime.Guard(*c, event, [&] { call(*dynamic_cast<I*>(c)); });
    }
}

}  // namespace

void PointerDispatch::Process(const Touch* touch, GameObject* hit) {
    // The press is cancelled when its finger is gone, another finger has taken its place, or a new
    // touch begins before the old one was seen to end. Its handlers then get the up and end-drag
    // events but no click.
    if (down_ && (!touch || touch->fingerId != finger_ || touch->phase == TouchPhase::Began))
        Release(nullptr, true);
    if (!touch) return;
    data_.position = touch->position;
    data_.delta = touch->deltaPosition;
    data_.pointerCurrentRaycast = hit;
    if (touch->phase == TouchPhase::Began) {
        finger_ = touch->fingerId;
        Press(hit);
        return;
    }
    if (!down_) return;

    // The distance is taken straight from the press point, not summed over frames: 6 pixels across
    // and 8 up make 10, just enough for a drag.
    if (!data_.dragging && dragCandidate_ &&
        Vec2::Distance(data_.position, data_.pressPosition) >= EventSystem::kDragThreshold) {
        // If the pressed object is itself the one dragged, it keeps the press and can still be
        // clicked on release.
        if (!(dragCandidate_ == data_.pointerPress)) {
            // Dragging something else (a scrolling parent) ends the press without a click.
            Send<IPointerUpHandler>(data_.pointerPress.get(), "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            eligibleForClick_ = false;
            data_.pointerPress.reset();
        }
        data_.pointerDrag = dragCandidate_;
        data_.dragging = true;
        Send<IBeginDragHandler>(data_.pointerDrag.get(), "OnBeginDrag",
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    // The frame that begins a drag also sends OnDrag if the touch moved in it, and the final frame
    // does so before the release below.
    if (data_.dragging && !(data_.delta == Vec2{}))
        Send<IDragHandler>(data_.pointerDrag.get(), "OnDrag",
                           [&](IDragHandler& h) { h.OnDrag(data_); });

    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
        Release(hit, touch->phase == TouchPhase::Canceled);
}

void PointerDispatch::Press(GameObject* hit) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.pointerDrag.reset();
    GameObject* downHandler = HandlerObject<IPointerDownHandler>(hit);
    // Without a down handler the nearest click handler takes the press, so an object that only
    // handles clicks still works.
    data_.pointerPress = downHandler ? downHandler : HandlerObject<IPointerClickHandler>(hit);
    dragCandidate_ = HandlerObject<IDragHandler>(hit);
    eligibleForClick_ = true;
    down_ = true;
    Send<IPointerDownHandler>(downHandler, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void PointerDispatch::Release(GameObject* hit, bool canceled) {
    GameObject* press = data_.pointerPress.get();
    Send<IPointerUpHandler>(press, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // The finger must lift where the nearest click handler is the pressed object; sliding off it
    // first gives only OnPointerUp.
    if (!canceled && eligibleForClick_ && press &&
        HandlerObject<IPointerClickHandler>(hit) == press)
        Send<IPointerClickHandler>(press, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        Send<IEndDragHandler>(data_.pointerDrag.get(), "OnEndDrag",
                              [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared last, because the handlers above still read data_.
    Reset();
}

void PointerDispatch::Reset() {
    down_ = false;
    eligibleForClick_ = false;
    dragCandidate_.reset();
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
    data_.dragging = false;
}

}  // namespace engine
