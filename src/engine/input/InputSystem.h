#pragma once

#include <SDL.h>

namespace engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    void HandleEvent(const SDL_Event& e);
    void BeginFrame();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
