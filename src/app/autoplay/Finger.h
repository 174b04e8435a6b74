#pragma once

#include <SDL.h>

#include <deque>

#include "engine/core/Math.h"

// One finger on the screen, moved by pushing SDL touch events: the path a real finger takes.
// Gestures queue up and play out one event per frame.
class Finger {
public:
    // Screen pixels, origin bottom-left, as the camera gives them.
    void Tap(engine::Vec2 screen);
    // Down at `from`, evenly to `to` over `frames` frames, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);

    // Pushes this frame's event, if any; `width` and `height` are the screen's.
    void Pump(int width, int height);
    bool idle() const { return queue_.empty(); }

private:
    struct Event {
        Uint32 type;
        engine::Vec2 at;
    };
    std::deque<Event> queue_;
};
