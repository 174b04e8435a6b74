#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct BodyBinding;

// In content: 0 Dynamic, 1 Kinematic, 2 Static.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Puts the object's colliders, and those of its children that have no Rigidbody2D of their
// own, on one Box2D body. A dynamic body falls under Physics2D::gravity() times gravityScale
// and collides; a kinematic one moves only by its velocity; a static one does not move. After
// each physics step the transform follows the body; moving the transform in between moves
// the body there. Field changes take effect at the next physics step or query.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    // Total mass of a dynamic body, spread over its colliders by area; must be positive.
    float mass = 1;
    // A body that is not simulated stays where it is, and its colliders are not found by
    // queries.
    bool simulated = true;

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::unique_ptr<BodyBinding> binding_;
    // The velocity while there is no body; the body starts with it.
    Vec2 velocity_;
};

}  // namespace engine
