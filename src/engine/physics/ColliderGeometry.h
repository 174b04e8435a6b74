#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A collider's outline in its own transform's space, before that transform is applied:
// either a circle or convex pieces (each of at most kMaxPolygonPieceVertices points).
struct ColliderGeometry {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::vector<std::vector<Vec2>> pieces;
};

}  // namespace engine
