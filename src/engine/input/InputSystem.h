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

    // Every touch, the ones under a cover too (the UI's view).
    const std::vector<Touch>& touches() const { return touches_; }
    // The touches the game sees: none that went down while a cover was up.
    const std::vector<Touch>& uncoveredTouches() const { return uncovered_; }
    Vec2 lastTouchPosition() const { return lastTouchPosition_; }
    // The back key as the game sees it: not while a cover is up.
    bool backKeyDown() const { return backKeyDown_ && !coveredFrame_; }
    // The back key pressed while a cover is up: the cover's own.
    bool coveredBackKeyDown() const { return backKeyDown_ && coveredFrame_; }

    // A full-screen cover (an interstitial ad) takes the touches and the back key from the
    // game while it is up. A finger down under a cover stays the cover's until it lifts.
    void AddCover() { ++covers_; }
    void RemoveCover() { covers_ = covers_ > 0 ? covers_ - 1 : 0; }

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
    std::vector<Touch> uncovered_;
    std::vector<int> coveredFingers_;
    int covers_ = 0;
    // A cover was up when this frame began.
    bool coveredFrame_ = false;
    Vec2 lastTouchPosition_;
    bool backPending_ = false;
    bool backKeyDown_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
