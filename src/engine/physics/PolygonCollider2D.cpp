/*
 * Splits an outline into convex pieces and lists the same inputs as a flat key of numbers.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexPieces.h"

namespace engine {

void PolygonCollider2D::Reflect(Fields& f) {
    Collider2D::Reflect(f);
    f("points", points);
}

void PolygonCollider2D::ShapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y});
    for (Vec2 p : points) key.insert(key.end(), {p.x, p.y});
}

ColliderGeometry PolygonCollider2D::Geometry() const {
    ColliderGeometry g;
    g.pieces = ConvexPieces(points);
    // Convexity survives the shift, so the offset can follow the split.
    for (auto& piece : g.pieces)
        for (Vec2& p : piece) p = p + offset;
    return g;
}

}  // namespace engine
