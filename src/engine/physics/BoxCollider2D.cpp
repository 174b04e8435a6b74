/*
 * Supplies a rectangle's key and outline as one piece of four corners, counter-clockwise from the
 * lower left; the absolute value makes a negative size give the same corners as a positive one.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f("size", size);
}

void BoxCollider2D::ShapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y, size.x, size.y});
}

ColliderGeometry BoxCollider2D::Geometry() const {
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    ColliderGeometry g;
    g.pieces.push_back({offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy},
                        offset + Vec2{-hx, hy}});
    return g;
}

}  // namespace engine
