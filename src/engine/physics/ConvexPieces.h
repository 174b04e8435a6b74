#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Box2D's limit on the points of one polygon fixture (b2_maxPolygonVertices).
inline constexpr int kMaxPolygonPieceVertices = 8;

// Splits a simple polygon (points in order, either winding) into convex pieces of at most
// kMaxPolygonPieceVertices points each: a small convex outline stays whole, a larger one is
// cut into a fan, a concave one into triangles. Repeated and collinear points are dropped.
// Throws std::invalid_argument saying what is wrong when fewer than three points remain or
// when edges cross.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline);

}  // namespace engine
