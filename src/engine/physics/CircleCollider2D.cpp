/*
 * Supplies a circle's key and outline; a negative radius acts like a positive one, and a radius of
 * 0 later yields no fixture.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f("radius", radius);
}

void CircleCollider2D::ShapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y, radius});
}

ColliderGeometry CircleCollider2D::Geometry() const {
    ColliderGeometry g;
    g.circle = true;
    g.center = offset;
    g.radius = std::fabs(radius);
    return g;
}

}  // namespace engine
