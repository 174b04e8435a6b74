#include "engine/input/InputSystem.h"

namespace engine {

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;
void InputSystem::HandleEvent(const SDL_Event&) {}
void InputSystem::BeginFrame() {}

}  // namespace engine
