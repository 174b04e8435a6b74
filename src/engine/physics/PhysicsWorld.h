#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct ColliderBinding;

// The Box2D world behind Physics2D. Colliders and rigidbodies register while they are enabled
// and active. Before every step and every query, bodies and fixtures catch up with transforms
// that moved (found by comparing each transform's world matrix with the one last seen) and
// with changed collider and rigidbody fields.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step; afterwards the transforms of moving rigidbodies follow their bodies.
    void Step(float dt);

    Vec2 gravity() const;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);

    // See Physics2D for the order of results.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance);

private:
    void Sync();
    void SyncBody(Rigidbody2D& rigidbody);
    void SyncCollider(Collider2D& collider);
    void Rebuild(Collider2D& collider, b2Body& body);
    void DropFixtures(ColliderBinding& binding);
    void ApplyMass(Rigidbody2D& rigidbody);
    void FollowBodies();
    static Rigidbody2D* RigidbodyFor(const Collider2D& collider);
    static std::uint64_t OrderOf(const Collider2D& collider);

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;  // in registration order
    std::vector<Rigidbody2D*> bodies_;
    std::uint64_t nextOrder_ = 0;
    std::vector<float> key_;  // scratch for Collider2D::ShapeKey
};

}  // namespace engine
