/*
 * Registers a body with the physics world while enabled and answers for its velocity, from the
 * live body when bound and from a stored value otherwise.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Defined here because destroying binding_ needs the complete BodyBinding.
Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

Vec2 Rigidbody2D::velocity() const {
    if (!binding_) return velocity_;
    const b2Vec2 v = binding_->body->GetLinearVelocity();
    return {v.x, v.y};
}

// Stores the value even when bound, while velocity() then reads the body instead.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (binding_) binding_->body->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::Reflect(Fields& f) {
    f("bodyType", bodyType);
    f("gravityScale", gravityScale);
    f("mass", mass);
    f("simulated", simulated);
}

void Rigidbody2D::OnEnable() { Runtime::Current().physics().Add(*this); }
void Rigidbody2D::OnDisable() { Runtime::Current().physics().Remove(*this); }

}  // namespace engine
