#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin bottom-left.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Touches of this frame. Fingers come from SDL's touch events; on the desktop the left mouse
// button is a finger too. Touch 0 is the earliest finger still down. A touch that goes down
// and up within one frame reports Began in that frame and Ended in the next, so no tap is lost.
// Losing the window's focus cancels every touch down; a cancelled touch keeps its position.
class Input {
public:
    static int touchCount();
    // Index in [0, touchCount()); out of range gives a default touch.
    static Touch GetTouch(int index);
    // Where touch 0 was last seen; it stays there once the touch ends or is cancelled.
    static Vec2 lastTouchPosition();
    // The back key (Escape, or Android's back) went down this frame.
    static bool GetBackKeyDown();
};

}  // namespace engine
