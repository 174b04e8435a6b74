/*
 * Cuts an outline into convex pieces small enough for Box2D polygons. The steps build on each
 * other: flat points are dropped, crossing edges are refused, and the winding is made
 * counter-clockwise, which the later helpers take for granted. Only then is the outline kept
 * whole, fanned or cut into triangles.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Twice the signed area of triangle (o, a, b): positive when it turns left.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum over the closed outline: positive when it runs counter-clockwise.
float SignedArea2(const std::vector<Vec2>& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Scale-aware tolerance for "on one line", so the same outline behaves alike in any unit.
float FlatTolerance(const std::vector<Vec2>& p) {
    // Reads the first point, so the outline must not be empty.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (Vec2 v : p) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    // Cross products are areas, so the tolerance grows with the square of the extent: an outline
    // 10 wide gets 1e-4.
    return 1e-6f * extent * extent;
}

// Dropping a point gives its neighbours a new corner that may be flat in turn, so passes repeat
// until one drops nothing or fewer than three points remain.
void DropFlatPoints(std::vector<Vec2>& p, float tolerance) {
    bool dropped = true;
    while (dropped && p.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3;) {
            const std::size_t n = p.size();
            const Vec2 prev = p[(i + n - 1) % n], next = p[(i + 1) % n];
            if (p[i] == prev || std::fabs(Cross(prev, p[i], next)) <= tolerance) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            } else {
                ++i;
            }
        }
    }
}

// Only valid for a p already known to lie on the line through a and b; then the bounding box
// decides.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Opposite signs on both segments mean a real crossing; a zero means an end lies on the other's
// line, which counts only within that segment.
bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
           (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

// Compares edges that are not neighbours: with four points, just edge 0 with 2 and 1 with 3.
bool EdgesCross(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours share a point
            if (SegmentsTouch(p[i], p[i + 1], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Left turns alone would also accept an outline that winds round twice, such as a five-pointed
// star; EdgesCross has to rule that out first.
bool IsConvex(const std::vector<Vec2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ccw[(i + n - 1) % n], ccw[i], ccw[(i + 1) % n]) < 0) return false;
    return true;
}

std::vector<std::vector<Vec2>> Fan(const std::vector<Vec2>& ccw) {
    std::vector<std::vector<Vec2>> pieces;
    const std::size_t n = ccw.size();
    // Pieces share point 0 and an edge with the next piece: 10 points give 0 to 7, then 0, 7, 8,
    // 9. The condition keeps out a last piece of only two points.
    for (std::size_t k = 1; k + 1 < n; k += kMaxPolygonPieceVertices - 2) {
        std::vector<Vec2> piece{ccw[0]};
        for (std::size_t j = k; j < n && j <= k + kMaxPolygonPieceVertices - 2; ++j)
            piece.push_back(ccw[j]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Points on the border count as inside; the triangle must be counter-clockwise.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping; the outline is simple and counter-clockwise.
std::vector<std::vector<Vec2>> Triangles(std::vector<Vec2> v, float tolerance) {
    std::vector<std::vector<Vec2>> triangles;
    while (v.size() > 3) {
        const std::size_t n = v.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::size_t ia = (i + n - 1) % n, ic = (i + 1) % n;
            const Vec2 a = v[ia], b = v[i], c = v[ic];
            const float turn = Cross(a, b, c);
            if (std::fabs(turn) <= tolerance) {
                // Clipping left b on a straight line: it encloses nothing.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            // A right turn is an inward corner, so the triangle there lies outside the outline.
            if (turn < 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j)
                if (j != ia && j != i && j != ic && InTriangle(v[j], a, b, c)) empty = false;
            if (!empty) continue;
            triangles.push_back({a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Each round must remove a point, or the loop would never end.
        if (!clipped) throw std::invalid_argument("the outline could not be split into triangles");
    }
    if (v.size() == 3) triangles.push_back(std::move(v));
    return triangles;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p = outline;
    const float tolerance = p.empty() ? 0 : FlatTolerance(p);
    // Must come before EdgesCross, where a repeated point would make the edges on either side of
    // it count as touching.
    DropFlatPoints(p, tolerance);
    if (p.size() < 3)
        throw std::invalid_argument("needs at least 3 points that are not all on one line (has " +
                                    std::to_string(outline.size()) + " points)");
    if (EdgesCross(p)) throw std::invalid_argument("its edges cross or touch each other");
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    if (!IsConvex(p)) return Triangles(std::move(p), tolerance);
    if (p.size() <= kMaxPolygonPieceVertices) return {std::move(p)};
    return Fan(p);
}

}  // namespace engine
