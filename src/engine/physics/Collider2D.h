#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsBindings.h"

namespace engine {

// Base of the 2D colliders. The shape follows the object's transform (position, rotation and
// scale, parents included). Without a Rigidbody2D on the object or an ancestor the collider
// is static geometry. It is in the physics world while it is enabled and its object is active.
// The rigidbody it rides is chosen when the collider or a rigidbody above it is enabled; moving
// the object under another parent later does not change that.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    // A trigger takes no part in collisions but is still found by queries.
    bool isTrigger = false;

    void Reflect(Fields& f) override;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Writes the fields that shape the outline, so the world can tell when they change.
    virtual void ShapeKey(std::vector<float>& key) const = 0;
    // The outline in the transform's space, from the current fields; throws
    // std::invalid_argument when the fields describe no valid shape.
    virtual ColliderGeometry Geometry() const = 0;

    // Kept in the collider itself: the world reads it every step.
    std::optional<ColliderBinding> binding_;
};

}  // namespace engine
