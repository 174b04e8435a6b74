#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;

// Hangs `geometry`, carried into the body's space by `inBody`, on `body` as fixtures that
// name `owner`. Pieces too small for Box2D (a transform scaled to zero, say) are left out.
void AddColliderFixtures(b2Body& body, const ColliderGeometry& geometry, const Affine2& inBody,
                         bool trigger, Collider2D& owner, std::vector<b2Fixture*>& out);

}  // namespace engine
