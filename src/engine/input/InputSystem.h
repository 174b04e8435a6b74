#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Turns SDL's finger, mouse and key events into per-frame touch phases (see Input).
class InputSystem {
public:
    void HandleEvent(const SDL_Event& e);
    // Applies the events received since the last frame.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 lastTouchPosition() const { return lastTouchPosition_; }
    bool backKeyDown() const { return backKeyDown_; }

    // The mouse plays this finger on the desktop.
    static constexpr int kMouseFinger = -1;

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        int finger;
        Vec2 position;
    };
    void Queue(Kind kind, int finger, Vec2 position);
    Vec2 FromNormalized(float x, float y) const;
    Vec2 FromWindow(int x, int y) const;
    // Queues a cancel for every finger that is down once the queued events are applied.
    void CancelAll();

    std::deque<Event> pending_;
    std::vector<Touch> touches_;
    Vec2 lastTouchPosition_;
    bool backPending_ = false;
    bool backKeyDown_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
