#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "engine/core/Math.h"

// One finger on the screen, moved by pushing SDL touch events: the path a real finger takes.
// Gestures queue up and play out one event per frame.
class Finger {
public:
    // Screen pixels, origin bottom-left, as the camera gives them.
    void Tap(engine::Vec2 screen);
    // Down at `from`, evenly to `to` over `frames` frames, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    // Down at the first point, evenly on to each next one over `frames` frames, resting
    // `rest` frames at each, then up at the last: a swipe through several places.
    void Stroke(const std::vector<engine::Vec2>& points, int frames, int rest);

    // Pushes this frame's event, if any; `width` and `height` are the screen's.
    void Pump(int width, int height);
    bool idle() const { return queue_.empty(); }

private:
    // A frame with no event: the finger rests where it is.
    static constexpr Uint32 kRest = 0;
    struct Event {
        Uint32 type;
        engine::Vec2 at;
    };
    std::deque<Event> queue_;
};
