#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/LogCapture.h"

using namespace engine;
using namespace physics_test;
using Names = std::vector<std::string>;

namespace {

// ---- shapes under transforms ---------------------------------------------------------------

struct ShapeCase {
    const char* label;
    // Called from the test body, because the table itself is built at registration, before any
    // fixture exists to hold the object.
    std::function<void()> build;  // makes an object named "X" with one collider
    std::vector<Vec2> inside, outside;
};
// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the case.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.label; }

class PointInShape : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PointInShape, FoundExactlyWhereTheTransformPutsIt) {
    GetParam().build();
    // Equality with a one-element list also demands that the collider is reported once, even where
    // pieces of its shape meet at the point.
    for (Vec2 p : GetParam().inside) EXPECT_EQ(NamesAt(p), Names{"X"}) << p.x << ", " << p.y;
    for (Vec2 p : GetParam().outside) EXPECT_EQ(NamesAt(p), Names{}) << p.x << ", " << p.y;
}

// The caller has to name C, since it cannot be deduced from a lambda through std::function. The
// component is added first and configured afterwards, so queries must see field values set on a
// collider that is already attached.
template <class C>
C* With(GameObject* go, std::function<void(C&)> set) {
    auto* c = go->AddComponent<C>();
    set(*c);
    return c;
}

// Corners 30 degrees apart on the unit circle, counter-clockwise from (1, 0). Midway between two
// corners the edge is only cos 15 = 0.966 from the centre.
std::vector<Vec2> Polygon12() {
    std::vector<Vec2> p;
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i) * 3.14159265f / 6;
        p.push_back({std::cos(t), std::sin(t)});
    }
    return p;
}

// Most points sit close to an edge, so a small error in a transform flips a result. The labels go
// through CaseName to become test names, which GoogleTest needs to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PointInShape,
    ::testing::Values(
        ShapeCase{
            "box",
            [] {
                // Size is the full width and height: the box covers x 2 to 4 and y -0.5 to 0.5.
                With<BoxCollider2D>(MakeObject("X", {3, 0}), [](auto& c) { c.size = {2, 1}; });
            },
            {{3.9f, 0.4f}, {2.1f, -0.4f}},
            {{4.1f, 0}, {3, 0.6f}, {0, 0}}},
        ShapeCase{"box on rotated scaled parent",
                  [] {
                      // The parent scales first and then turns: local (1, 0) becomes (2, 0), then
                      // (0, 2). The box doubles to 2 by 1 and stands upright, covering x -0.5 to
                      // 0.5 and y 1 to 3.
                      auto* parent = MakeObject("P", {0, 0}, 90, {2, 2});
                      With<BoxCollider2D>(MakeObject("X", {1, 0}, 0, {1, 1}, parent), [](auto& c) {
                          c.size = {1, 0.5f};
                      });
                  },
                  {{0.4f, 2.9f}, {-0.4f, 1.1f}},
                  {{0.6f, 2}, {0, 3.1f}, {2, 0}}},
        ShapeCase{"box offset turns with its object",
                  [] {
                      // The offset is in the object's own space, so the turn takes (2, 0) to (0,
                      // 2). The default unit box then covers y 1.5 to 2.5.
                      With<BoxCollider2D>(MakeObject("X", {0, 0}, 90), [](auto& c) {
                          c.offset = {2, 0};
                      });
                  },
                  {{0, 2}, {0.4f, 2.4f}},
                  {{2, 0}, {0, 0}}},
        ShapeCase{
            "rotated box under unevenly scaled parent is sheared",
            [] {
                // The turn makes a diamond reaching 0.707 along both axes, and the parent then
                // stretches x to 1.414. The result is a rhombus, which no position, angle and size
                // of a box can express. (0.8, 0.5) is outside because 0.8 / 1.414 + 0.5 / 0.707 is
                // about 1.27, above 1.
                auto* parent = MakeObject("P", {0, 0}, 0, {2, 1});
                With<BoxCollider2D>(MakeObject("X", {0, 0}, 45, {1, 1}, parent), [](auto&) {});
            },
            {{1.3f, 0}, {0, 0.65f}},
            {{0.8f, 0.5f}, {0, 0.75f}}},
        ShapeCase{"circle scales by the larger axis",
                  [] {
                      // The shape stays round instead of becoming an ellipse: radius 0.5 times 3
                      // gives 1.5 in every direction. (1.4, 0) is inside although x is not scaled,
                      // while (1.1, 1.1) is 1.556 away.
                      With<CircleCollider2D>(MakeObject("X", {0, 0}, 0, {1, 3}), [](auto&) {});
                  },
                  {{1.4f, 0}, {0, -1.4f}},
                  {{1.1f, 1.1f}, {1.6f, 0}}},
        ShapeCase{"circle offset",
                  [] {
                      // The centre moves to (1.5, 1), so a radius of 0.25 does not reach back to
                      // the object's own position.
                      With<CircleCollider2D>(MakeObject("X", {1, 1}), [](auto& c) {
                          c.radius = 0.25f;
                          c.offset = {0.5f, 0};
                      });
                  },
                  {{1.7f, 1}},
                  {{1, 1}}},
        ShapeCase{"concave polygon leaves its notch empty",
                  [] {
                      // An L with its inner corner at (1, 1), which itself counts as inside. (1.5,
                      // 1.5) is within the bounds but in the notch. Box2D polygons are convex, so
                      // one of them cannot hold this outline.
                      With<PolygonCollider2D>(MakeObject("X", {0, 0}), [](auto& c) {
                          c.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
                      });
                  },
                  {{1.5f, 0.5f}, {0.5f, 1.5f}, {0.5f, 0.5f}, {1, 1}},
                  {{1.5f, 1.5f}, {2.5f, 0.5f}}},
        ShapeCase{"mirrored polygon",
                  [] {
                      // The negative scale also reverses the winding of the corners to clockwise,
                      // which must neither empty the shape nor leave it on the unmirrored side.
                      With<PolygonCollider2D>(MakeObject("X", {0, 0}, 0, {-1, 1}), [](auto& c) {
                          c.points = {{0, 0}, {1, 0}, {0, 1}};
                      });
                  },
                  {{-0.2f, 0.2f}},
                  {{0.2f, 0.2f}}},
        ShapeCase{"polygon with more points than one fixture holds",
                  [] {
                      // A Box2D polygon holds 8 corners by default, so twelve need several. Scaled
                      // by 2, corners land at (7, 0) and (5, 2), which puts 6.9 just inside and
                      // 7.05 just outside.
                      With<PolygonCollider2D>(MakeObject("X", {5, 0}, 0, {2, 2}),
                                              [](auto& c) { c.points = Polygon12(); });
                  },
                  {{5, 0}, {6.9f, 0}, {5, -1.9f}, {3.2f, 0.3f}},
                  {{7.05f, 0}, {5, 2.05f}}}),
    [](const auto& info) { return CaseName(info.param.label); });

// ---- order, visibility, change ---------------------------------------------------------------

class PointQuery : public PhysicsTest {};

TEST_F(PointQuery, OverlappingCollidersComeInEnableOrder) {
    auto* a = MakeObject("A", {0, 0});
    a->AddComponent<BoxCollider2D>();
    // Triggers are reported by point queries like solid colliders.
    MakeObject("B", {0.2f, 0})->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* c = MakeObject("C", {0, 0.2f})->AddComponent<PolygonCollider2D>();
    // In the world the corners are (-1, -0.8), (1, -0.8) and (0, 1.2), so at height 0.1 the
    // triangle reaches 0.55 to each side and covers the probe.
    c->points = {{-1, -1}, {1, -1}, {0, 1}};
    EXPECT_EQ(NamesAt({0.1f, 0.1f}), (Names{"A", "B", "C"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->name(), "A");

    // Reactivating the object enables its collider again, which moves it behind B and C.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(NamesAt({0.1f, 0.1f}), (Names{"B", "C", "A"})) << "enabled again counts anew";
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PointQuery, HiddenCollidersAreNotReported) {
    // The cases act at different levels. The last one leaves object and collider enabled and only
    // takes the body out of the simulation.
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> hides = {
        {"collider disabled",
         [](GameObject& go) { go.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& go) { go.SetActive(false); }},
        {"parent inactive", [](GameObject& go) { go.parent()->SetActive(false); }},
        {"rigidbody not simulated",
         [](GameObject& go) { go.AddComponent<Rigidbody2D>()->simulated = false; }},
    };
    for (const auto& [label, hide] : hides) {
        SCOPED_TRACE(label);
        auto* parent = MakeObject("P", {0, 0});
        auto* go = MakeObject("X", {0, 0}, 0, {1, 1}, parent);
        go->AddComponent<BoxCollider2D>();
        // Shows that the box can be found first, so the empty result below comes from the hiding.
        ASSERT_EQ(NamesAt({0, 0}), Names{"X"});
        hide(*go);
        EXPECT_EQ(NamesAt({0, 0}), Names{});
        Destroy(parent);
        runtime.Frame();
    }
}

// The box starts out covering x 0.5 to 1.5 and y -0.5 to 0.5. No frame runs between the change and
// the query, so the query must use transforms and fields as they stand.
TEST_F(PointQuery, FollowsChangesMadeInTheSameFrame) {
    struct Change {
        const char* label;
        std::function<void(GameObject& parent, BoxCollider2D& box)> apply;
        // The outside point lies in the box before the change, so a stale shape fails both checks.
        Vec2 nowInside, nowOutside;
    };
    const std::vector<Change> changes = {
        {"object moved",
         [](auto&, auto& b) {
             b.transform().SetPosition({3, 0});
         },
         {3, 0},
         {1, 0}},
        {"parent moved",
         [](auto& p, auto&) {
             p.transform().SetPosition({0, 3});
         },
         {1, 3},
         {1, 0}},
        {"parent turned",
         [](auto& p, auto&) { p.transform().SetLocalRotation(90); },
         {0, 1},
         {1, 0}},
        {"parent scaled",
         [](auto& p, auto&) {
             // The parent's scale moves the box as well as widening it: centre 3 and width 3 give
             // x 1.5 to 4.5.
             p.transform().SetLocalScale({3, 1, 1});
         },
         {3, 0},
         {1, 0.4f}},
        {"size changed",
         [](auto&, auto& b) {
             // Plain assignment has to be enough for the next query. The box shrinks to x 0.9 to
             // 1.1, which drops (1.3, 0).
             b.size = {0.2f, 0.2f};
         },
         {1, 0},
         {1.3f, 0}},
        {"offset changed",
         [](auto&, auto& b) {
             b.offset = {0, 2};
         },
         {1, 2},
         {1, 0}},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.label);
        auto* parent = MakeObject("P", {0, 0});
        auto* box = MakeObject("X", {1, 0}, 0, {1, 1}, parent)->AddComponent<BoxCollider2D>();
        ASSERT_EQ(NamesAt({1, 0}), Names{"X"});
        change.apply(*parent, *box);
        EXPECT_EQ(NamesAt(change.nowInside), Names{"X"});
        EXPECT_EQ(NamesAt(change.nowOutside), Names{});
        // The child goes with its parent. A leftover X at (1, 0) would make the next round's first
        // check see two names.
        Destroy(parent);
        runtime.Frame();
    }
}

TEST_F(PointQuery, DestroyedAtTheEndOfTheFrame) {
    auto* go = MakeObject("X", {0, 0});
    Ref<BoxCollider2D> box(go->AddComponent<BoxCollider2D>());
    auto* other = MakeObject("Y", {0, 0});
    Ref<CircleCollider2D> circle(other->AddComponent<CircleCollider2D>());
    Destroy(go);
    Destroy(circle.get());
    EXPECT_EQ(NamesAt({0, 0}), (Names{"X", "Y"})) << "still there until the frame ends";
    runtime.Frame();
    EXPECT_FALSE(box);
    EXPECT_FALSE(circle);
    EXPECT_THROW((void)box->size, MissingReference);
    EXPECT_EQ(NamesAt({0, 0}), Names{});
}

TEST_F(PointQuery, TemplatesAreNotInTheWorldButTheirCopiesAre) {
    Scene templates("templates", false);
    GameObject* tmpl = GameObject::CreateInScene("T", templates);
    // The box reaches 2 from its centre, so (1.5, 1.5) is hit only if the copy takes over the
    // size; a default unit box would miss it.
    tmpl->AddComponent<BoxCollider2D>()->size = {4, 4};
    EXPECT_EQ(NamesAt({1.5f, 1.5f}), Names{});

    GameObject* copy = Instantiate(*tmpl);
    EXPECT_EQ(NamesAt({1.5f, 1.5f}), Names{"T"});
    // Template and copy share a name, so the pointer has to show that it is the copy that was hit.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), copy->GetComponent<BoxCollider2D>());
}

TEST_F(PointQuery, PolygonThatIsNoShapeIsLoggedAndNotReported) {
    LogCapture log;
    auto* poly = MakeObject("Cone", {0, 0})->AddComponent<PolygonCollider2D>();
    // A bow tie: the edges (-1, -1) to (1, 1) and (1, -1) to (-1, 1) cross at the origin.
    poly->points = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    EXPECT_EQ(NamesAt({0, -0.5f}), Names{});
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_EQ(log.texts()[0],
              "Cone: PolygonCollider2D has no shape: its edges cross or touch each other");
    EXPECT_EQ(NamesAt({0, -0.5f}), Names{});
    EXPECT_EQ(log.texts().size(), 1u) << "logged once, not at every query";

    // The same corners in order around a square. New points get a new attempt, so the earlier
    // failure does not stick.
    poly->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    EXPECT_EQ(NamesAt({0, -0.5f}), Names{"Cone"});
}

// Both colliders vanish even at the point they collapse to, and return with the scale. The name
// then comes twice because results are listed per collider, not per object.
TEST_F(PointQuery, ObjectScaledToZeroHasNoShape) {
    auto* go = MakeObject("X", {0, 0});
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<CircleCollider2D>();
    go->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(NamesAt({0, 0}), Names{});
    go->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(NamesAt({0, 0}), (Names{"X", "X"}));
}

// ---- rays --------------------------------------------------------------------------------

class Raycast : public PhysicsTest {
protected:
    // Along y = 0, A covers x -0.5 to 0.5, B -0.2 to 0.8 and L 2 to 4. L's points are relative to
    // (2, -0.5), so its lower arm spans y -0.5 to 0.5.
    void SetUp() override {
        PhysicsTest::SetUp();
        MakeObject("A", {0, 0})->AddComponent<BoxCollider2D>();
        MakeObject("B", {0.3f, 0})->AddComponent<CircleCollider2D>()->isTrigger = true;
        auto* l = MakeObject("L", {2, -0.5f})->AddComponent<PolygonCollider2D>();
        l->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    }
};

TEST_F(Raycast, ZeroLengthRayReportsWhatOverlapPointAllDoes) {
    // The first two points lie in both A and B, the third in L and the last in nothing.
    for (Vec2 p : {Vec2{0, 0}, Vec2{0.4f, 0.1f}, Vec2{2.5f, 0}, Vec2{-3, 0}}) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        const auto overlap = Physics2D::OverlapPointAll(p);
        // Without length the direction has no meaning, so even a zero vector must give the same
        // hits.
        for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 0}}) {
            std::vector<Collider2D*> hit;
            for (const auto& h : Physics2D::RaycastAll(p, dir, 0)) {
                EXPECT_EQ(h.point, p);
                EXPECT_EQ(h.distance, 0);
                EXPECT_EQ(h.transform.get(), &h.collider->transform());
                hit.push_back(h.collider.get());
            }
            EXPECT_EQ(hit, overlap);
        }
    }
}

TEST_F(Raycast, HitsComeNearestFirstOncePerCollider) {
    // The direction has length 2 but sets only the heading: distances are in world units. From x =
    // -3, A's side at -0.5 is 2.5 away, B's at -0.2 is 2.8 and L's at 2 is 5.
    const auto hits = Physics2D::RaycastAll({-3, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    const std::vector<std::pair<std::string, float>> want = {{"A", 2.5f}, {"B", 2.8f}, {"L", 5}};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider->name(), want[i].first);
        EXPECT_NEAR(hits[i].distance, want[i].second, 1e-3f);
        EXPECT_NEAR(hits[i].point.x, want[i].second - 3, 1e-3f);
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-3f);
    }

    // The ray starts inside A and B, so both are at distance 0 and come in enable order. It ends
    // at x = 1.4, short of L at 2.
    const auto inside = Physics2D::RaycastAll({0.4f, 0}, {1, 0}, 1);
    ASSERT_EQ(inside.size(), 2u) << "L is out of reach";
    EXPECT_EQ(inside[0].collider->name(), "A");
    EXPECT_EQ(inside[1].collider->name(), "B");
    EXPECT_EQ(inside[1].distance, 0);
}

TEST_F(Raycast, SingleRayGivesTheNearestOrAnEmptyHit) {
    EXPECT_EQ(Physics2D::Raycast({5, 0.2f}, {-1, 0}, 100).collider->name(), "L");
    // An infinite length is accepted, and a miss gives a hit that tests false.
    const RaycastHit2D miss = Physics2D::Raycast({5, 5}, {1, 0}, INFINITY);
    EXPECT_FALSE(miss);
}

}  // namespace

namespace {

// ---- content -----------------------------------------------------------------------------

TEST(PhysicsContent, ScenesNameTheClassesAndTheirFields) {
    // Registered before the load, so that the scene can refer to the physics classes and fields by
    // name.
    RegisterPhysicsTypes();
    RuntimeOptions options = engine::testing::Driver::Headless();
    options.assets = engine::testing::FixturesFolder() / "physics";
    engine::testing::Driver game(options);
    game.LoadScene("Physics");

    // These probes and the values below mirror the scene in the fixtures folder, so the two have
    // to change together.
    EXPECT_EQ(NamesAt({1.9f, -0.1f}), Names{"Counter"});  // offset lifts it by 0.5
    EXPECT_EQ(NamesAt({0, 3}), Names{}) << "disabled in the file";
    EXPECT_EQ(NamesAt({3, 0.45f}), Names{"Scoop"});
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 0})->isTrigger);
    EXPECT_EQ(NamesAt({-3, -0.9f}), Names{"Cone"});
    EXPECT_EQ(NamesAt({-3.4f, -0.5f}), Names{});

    const auto* rb = GameObject::Find("Scoop")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale, 0.5f);
    EXPECT_EQ(rb->mass, 2);
}

}  // namespace
