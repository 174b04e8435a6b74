#pragma once

#include "engine/ui/PointerEvents.h"

namespace engine {

struct Touch;

// Unity's EventSystem, for touch 0: each frame, right after input, the UI finds the topmost
// raycast target under the touch (see UISystem) and sends the pointer events.
class EventSystem {
public:
    // True when touch 0 is over a raycast target of an active canvas this frame. The
    // game's input leaves world objects alone while it is.
    static bool IsPointerOverGameObject();

    // How far (screen pixels) a press moves before it becomes a drag.
    static constexpr float kDragThreshold = 10;
};

// Turns touch 0 and what is under it into pointer events, frame by frame.
class PointerDispatch {
public:
    // `touch` is this frame's touch 0 or null; `hit` the object under it or null.
    void Process(const Touch* touch, GameObject* hit);

private:
    void Press(GameObject* hit);
    void Release(GameObject* hit, bool canceled);
    void Reset();

    bool down_ = false;
    int finger_ = 0;
    bool eligibleForClick_ = false;
    Ref<GameObject> dragCandidate_;
    PointerEventData data_;
};

}  // namespace engine
