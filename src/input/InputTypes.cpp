/*
 * Registers InputManager with the engine's type table under its own class name.
 */
#include "input/InputTypes.h"

#include "engine/core/Types.h"
#include "input/InputManager.h"

void RegisterInputTypes() { engine::Types::Register<InputManager>("InputManager"); }
