/*
 * Starts and finishes a local-space move; the base does the moving.
 */
#include "effects/SetLocalPositionSmooth_Object.h"

void SetLocalPositionSmooth_Object::ActiveScript() {
    if (isActive) return;
    Begin(target_Position);
    // Added per run, since completion clears the whole list.
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void SetLocalPositionSmooth_Object::SelfCompleteEffect() {
    CompleteEffect.Clear();
    EndMove();
}

void SetLocalPositionSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetLocalPositionSmooth_Object::ActiveScript);
}
