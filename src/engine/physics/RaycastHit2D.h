#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Transform;

// One collider met by a ray. Tests false when empty (nothing was hit).
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    // Where the ray met the collider, the surface normal there, how far along the ray that is
    // and the same as a fraction of the ray's length. A ray starting inside a collider meets
    // it at its origin, at distance 0, with the normal facing back along the ray.
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
