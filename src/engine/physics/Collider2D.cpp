/*
 * Ties a collider's enabled state to its place in the physics world: enabling registers it, and
 * disabling takes its binding and fixtures away again.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::Reflect(Fields& f) {
    f("offset", offset);
    f("isTrigger", isTrigger);
}

void Collider2D::OnEnable() { Runtime::Current().physics().Add(*this); }
void Collider2D::OnDisable() { Runtime::Current().physics().Remove(*this); }

}  // namespace engine
