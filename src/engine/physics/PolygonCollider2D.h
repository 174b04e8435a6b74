#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon: `points` in order (either winding), moved by `offset`. Any number of
// points; concave outlines are fine. Box2D holds at most kMaxPolygonPieceVertices points per
// fixture, so a larger convex outline becomes a fan of pieces and a concave one triangles.
// Points that cannot form a polygon (fewer than three off one line, or crossing edges) are
// logged as an error with the object's name, and the collider then has no shape.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    void Reflect(Fields& f) override;

private:
    void ShapeKey(std::vector<float>& key) const override;
    ColliderGeometry Geometry() const override;
};

}  // namespace engine
