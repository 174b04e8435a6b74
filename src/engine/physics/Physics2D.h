#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries on the current runtime's 2D physics world. They see every enabled collider of an
// active object, triggers included, at its transform's current place (moved this frame or
// not). Colliders on a rigidbody that is not simulated are not seen.
//
// Order: colliders that contain the same point are reported in the order they were enabled,
// the earliest first (enabling again, or an object activated again, counts as a new enable).
class Physics2D {
public:
    // Longer rays lose precision in Box2D, and the world is far smaller.
    static constexpr float kLongestRay = 1000;

    static Vec2 gravity();

    // Every collider containing `point`, in enable order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // The first of OverlapPointAll, or null.
    static Collider2D* OverlapPoint(Vec2 point);

    // Every collider along the ray, nearest first (equal distances in enable order), one hit
    // each. Colliders containing the origin are hit there at distance 0. A ray of zero length
    // (or zero direction) reports exactly the colliders containing the origin, as
    // OverlapPointAll does. Rays are cut to kLongestRay (an infinite distance is fine).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance);
    // The first of RaycastAll, or an empty hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance);
};

}  // namespace engine
