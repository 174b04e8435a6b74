/*
 * Chooses a destination and hands it to the base mover, then cleans up through CompleteEffect. The
 * class's own completion handler is installed at Start and again after each run, so it is there
 * before a move begins.
 */
#include "effects/SetPositionSmooth_Object.h"

using engine::GameObject;
using engine::Vec3;

void SetPositionSmooth_Object::Start() {
    // Handlers added before the first update are dropped: the reset alone remains.
    ResetCallbacks();
}

void SetPositionSmooth_Object::ResetCallbacks() {
    CompleteEffect.Clear();
    CompleteEffect += [this] { SelfCompleteEffect(); };
}

void SetPositionSmooth_Object::ActiveScript() {
    if (isActive) return;
    // A set point wins over the transform, and the transform over the tag. If none gives a
    // destination, no move starts.
    if (target_Position != Vec3{}) {
        Begin(target_Position);
        return;
    }
    GameObject* targetObject = nullptr;
    if (target_Transform)
        targetObject = &target_Transform->gameObject();
    else if (!target_Tag.empty())
        targetObject = GameObject::FindWithTag(target_Tag);
    if (targetObject) Begin(targetObject->transform().position());
}

void SetPositionSmooth_Object::SelfCompleteEffect() {
    // Drops handlers that callers added for this run.
    ResetCallbacks();
    EndMove();
    if (isSetDeltaPos) thisGameObject->transform().SetPosition(deltaPos);
}

void SetPositionSmooth_Object::Reflect(engine::Fields& f) {
    SmoothMoverBase::Reflect(f);
    f("target_Transform", target_Transform);
    f("target_Tag", target_Tag);
    f("isSetDeltaPos", isSetDeltaPos);
}

void SetPositionSmooth_Object::Methods(engine::MethodTable& m) {
    m("ActiveScript", &SetPositionSmooth_Object::ActiveScript);
}
