#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PhysicsTestSupport.h"

using engine::ConvexPieces;
using engine::Vec2;

namespace {

float TwiceArea(const std::vector<Vec2>& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool ConvexCounterClockwise(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

std::vector<Vec2> RegularPolygon(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        const float t =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(t), std::sin(t)});
    }
    return p;
}

struct Outline {
    const char* label;
    std::vector<Vec2> points;
    std::size_t pieces;
};
void PrintTo(const Outline& c, std::ostream* os) { *os << c.label; }

class ConvexPiecesCover : public ::testing::TestWithParam<Outline> {};

// The pieces must be valid Box2D polygons and cover exactly the outline's area.
TEST_P(ConvexPiecesCover, ValidPiecesCoveringTheOutline) {
    const Outline& o = GetParam();
    const auto pieces = ConvexPieces(o.points);
    EXPECT_EQ(pieces.size(), o.pieces);
    float area = 0;
    for (const auto& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), static_cast<std::size_t>(engine::kMaxPolygonPieceVertices));
        EXPECT_TRUE(ConvexCounterClockwise(piece));
        area += TwiceArea(piece);
    }
    EXPECT_NEAR(area, std::fabs(TwiceArea(o.points)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexPiecesCover,
    ::testing::Values(Outline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      Outline{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                      Outline{"repeated and collinear points",
                              {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
                              1},
                      Outline{"octagon", RegularPolygon(8), 1},
                      Outline{"twelve-gon", RegularPolygon(12), 2},
                      Outline{"forty-gon", RegularPolygon(40), 7},
                      Outline{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
                      Outline{"comb",
                              {{0, 0},
                               {5, 0},
                               {5, 2},
                               {4, 2},
                               {4, 1},
                               {3, 1},
                               {3, 2},
                               {2, 2},
                               {2, 1},
                               {1, 1},
                               {1, 2},
                               {0, 2}},
                              10}),
    [](const auto& info) { return physics_test::CaseName(info.param.label); });

TEST(ConvexPieces, RejectsOutlinesThatAreNoPolygon) {
    const std::vector<std::vector<Vec2>> bad = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // all on one line
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},          // bow tie: edges cross
        {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}},  // a point touching an edge
    };
    for (const auto& points : bad) EXPECT_THROW(ConvexPieces(points), std::invalid_argument);
}

}  // namespace
