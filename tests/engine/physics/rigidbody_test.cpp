/*
 * Checks how rigidbodies move their objects and how changes made to objects reach the simulation.
 * The tests build bodies, usually unit crates and sometimes a static floor, let time pass with
 * RunSeconds, and then read transforms and velocities or ask NamesAt where the colliders went.
 * Expected values come from Box2D's fixed steps of 0.02 s, so tolerances are tight for free motion
 * and wider for resting contact. Tests that loop over cases destroy their objects and run a frame,
 * so that one round cannot collide with the next.
 */
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;
using namespace physics_test;
using Names = std::vector<std::string>;

namespace {

class Rigidbody : public PhysicsTest {
protected:
    // A static floor whose top is at y = 0.
    GameObject* Floor() {
        auto* floor = MakeObject("Floor", {0, -0.5f}, 0, {20, 1});
        floor->AddComponent<BoxCollider2D>();
        return floor;
    }
    // A unit box, so it rests with its centre 0.5 above the surface below it.
    static Rigidbody2D* Crate(Vec2 at) {
        auto* go = MakeObject("Crate", at);
        go->AddComponent<BoxCollider2D>();
        return go->AddComponent<Rigidbody2D>();
    }
};

struct Motion {
    const char* label;
    RigidbodyType2D type;
    float gravityScale;
    Vec2 velocity;
    Vec2 after1s;  // where a body starting at (0, 10) is a second later
};
void PrintTo(const Motion& c, std::ostream* os) { *os << c.label; }

// Inherits the fixture as well as the parameter interface, so every case starts in a world of its
// own.
class RigidbodyMotion : public Rigidbody, public ::testing::WithParamInterface<Motion> {};

TEST_P(RigidbodyMotion, TransformFollowsTheBody) {
    const Motion& m = GetParam();
    auto* rb = MakeObject("Body", {0, 10})->AddComponent<Rigidbody2D>();
    // The collider arrives after the rigidbody here and must still join the body, which the final
    // NamesAt check confirms.
    rb->gameObject().AddComponent<CircleCollider2D>();
    rb->bodyType = m.type;
    rb->gravityScale = m.gravityScale;
    rb->SetVelocity(m.velocity);
    RunSeconds(1);
    // The expected positions hold for exactly 50 steps, so a different amount of simulated time
    // stops the test here.
    ASSERT_NEAR(Time::fixedTime(), 1, 1e-3);
    // Box2D integrates velocity first, then position: 50 steps of 0.02 s fall a little more
    // than g t^2 / 2.
    const Vec3 p = rb->transform().position();
    EXPECT_NEAR(p.x, m.after1s.x, 1e-3f);
    EXPECT_NEAR(p.y, m.after1s.y, 1e-3f);
    EXPECT_EQ(NamesAt(m.after1s), Names{"Body"}) << "the collider went along";
}

// Step n moves the body g dt^2 n, and 1 + 2 + ... + 50 = 50 * 51 / 2 = 1275. That gives 9.81 *
// 0.0004 * 1275 = 5.003, against 4.905 for g t^2 / 2; the gap is far above the tolerance of 0.001.
constexpr float kFall1s = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;

INSTANTIATE_TEST_SUITE_P(
    Bodies, RigidbodyMotion,
    ::testing::Values(
        Motion{"dynamic falls", RigidbodyType2D::Dynamic, 1, {}, {0, 10 - kFall1s}},
        Motion{"half gravity", RigidbodyType2D::Dynamic, 0.5f, {}, {0, 10 - kFall1s / 2}},
        Motion{"no gravity keeps its velocity", RigidbodyType2D::Dynamic, 0, {2, 0}, {2, 10}},
        Motion{"kinematic does not fall", RigidbodyType2D::Kinematic, 1, {}, {0, 10}},
        Motion{"kinematic moves by velocity", RigidbodyType2D::Kinematic, 1, {1, -1}, {1, 9}},
        Motion{"static stays", RigidbodyType2D::Static, 1, {3, 0}, {0, 10}}),
    [](const auto& info) { return CaseName(info.param.label); });

TEST_F(Rigidbody, FallsOntoTheFloorAndRests) {
    struct Shape {
        const char* label;
        void (*add)(GameObject&);
        float restY;  // centre height resting on the floor
    };
    // The scaled box has sides of 2, so its centre rests at 1.
    const Shape shapes[] = {
        {"box", [](GameObject& go) { go.AddComponent<BoxCollider2D>(); }, 0.5f},
        {"circle", [](GameObject& go) { go.AddComponent<CircleCollider2D>()->radius = 0.25f; },
         0.25f},
        {"scaled box",
         [](GameObject& go) {
             go.transform().SetLocalScale({2, 2, 1});
             go.AddComponent<BoxCollider2D>();
         },
         1},
    };
    Floor();
    float x = -6;
    std::vector<std::pair<Rigidbody2D*, float>> bodies;
    for (const Shape& s : shapes) {
        // x advances inside the call, placing the bodies at -3, 0 and 3. The widest is 2 across,
        // so they cannot touch each other.
        auto* go = MakeObject(s.label, {x += 3, 4});
        s.add(*go);
        bodies.emplace_back(go->AddComponent<Rigidbody2D>(), s.restY);
    }
    RunSeconds(3);
    for (auto [rb, restY] : bodies) {
        SCOPED_TRACE(rb->name());
        // Box2D leaves a skin of about a centimetre between polygons.
        EXPECT_NEAR(rb->transform().position().y, restY, 0.02f);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-3f);
    }
    const float settled = bodies[0].first->transform().position().y;
    RunSeconds(1);
    // Exact equality is intended: Box2D puts settled bodies to sleep, and a sleeping body does not
    // drift at all.
    EXPECT_EQ(bodies[0].first->transform().position().y, settled) << "at rest";
}

// After three seconds the crate has settled and may be asleep, and Box2D does not move sleeping
// bodies. Each way of removing the floor must therefore wake it.
TEST_F(Rigidbody, FallsAgainWhenTheFloorGoes) {
    const std::pair<const char*, void (*)(GameObject&)> ways[] = {
        {"floor destroyed", [](GameObject& floor) { Destroy(&floor); }},
        {"floor collider disabled",
         [](GameObject& floor) { floor.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"floor moved down",
         [](GameObject& floor) {
             floor.transform().Translate({0, -2});
         }},
        {"floor shrunk",
         [](GameObject& floor) {
             // The floor now covers only x -0.05 to 0.05, while the crate spans 1.5 to 2.5. This
             // is why the crate stands at x = 2 and not over the middle.
             floor.transform().SetLocalScale({0.1f, 1, 1});
         }},
    };
    for (auto [label, removeFloor] : ways) {
        SCOPED_TRACE(label);
        // The first way destroys the floor, so a raw pointer would dangle by the time of the
        // clean-up below.
        Ref<GameObject> floor(Floor());
        Rigidbody2D* crate = Crate({2, 2});
        RunSeconds(3);
        ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
        removeFloor(*floor);
        // Half a second of fall is about 1.25, taking the centre from 0.5 to about -0.75. The
        // floor moved down has its top at -2, so the crate is still falling there too.
        RunSeconds(0.5f);
        EXPECT_LT(crate->transform().position().y, -0.5f);
        Destroy(floor.get());
        Destroy(&crate->gameObject());
        runtime.Frame();
    }
}

TEST_F(Rigidbody, MovingTheTransformMovesTheBody) {
    Floor();
    Rigidbody2D* crate = Crate({0, 2});
    RunSeconds(3);
    // The crate has come to rest, so the move must carry the body along and also set it falling
    // again.
    crate->transform().SetPosition({5, 6});
    EXPECT_EQ(NamesAt({5, 6}), Names{"Crate"});
    RunSeconds(0.05f);  // three frames hold at least two fixed steps
    EXPECT_NEAR(crate->transform().position().x, 5, 1e-4f);
    EXPECT_GT(crate->transform().position().y, 5.9f);
    EXPECT_LT(crate->velocity().y, 0) << "falling from the new place";
    RunSeconds(3);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

TEST_F(Rigidbody, CollidersOfTheObjectAndItsChildrenRideTheBody) {
    auto* go = MakeObject("Crate", {0, 10});
    go->AddComponent<BoxCollider2D>();  // before the rigidbody: it starts as static geometry
    auto* child = MakeObject("Lid", {0, 1}, 0, {1, 1}, go);
    child->AddComponent<CircleCollider2D>()->radius = 0.2f;
    // Asked before the rigidbody exists, so the box is known to be in the world on its own before
    // it changes over to the body.
    ASSERT_EQ(NamesAt({0, 10}), Names{"Crate"});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->SetVelocity({0, -2});
    RunSeconds(1);
    // At speed 2 the crate ends at 8, covering y 7.5 to 8.5, and the lid keeps its distance of 1
    // at 9. Nothing may stay behind at 10.
    EXPECT_EQ(NamesAt({0, 8}), Names{"Crate"});
    EXPECT_EQ(NamesAt({0, 9}), Names{"Lid"});
    EXPECT_EQ(NamesAt({0, 10}), Names{});

    Destroy(rb);
    runtime.Frame();
    // Read after the frame that removes the rigidbody, since the body exists until that frame
    // ends.
    const float y = go->transform().position().y;
    RunSeconds(1);
    EXPECT_EQ(go->transform().position().y, y) << "static again once the rigidbody is gone";
    EXPECT_EQ(NamesAt({0, y}), Names{"Crate"});
}

TEST_F(Rigidbody, MassSharesMomentumInACollision) {
    struct Masses {
        float mover, resting, speedAfter;
    };
    // Bodies that do not bounce end up moving together, at m1 v / (m1 + m2).
    for (const Masses m : {Masses{1, 1, 0.5f}, Masses{4, 1, 0.8f}, Masses{1, 4, 0.2f}}) {
        SCOPED_TRACE(::testing::Message() << m.mover << " hits " << m.resting);
        // The facing sides are 1 apart, so at speed 1 the crates meet after one second and the
        // second half of the run shows the shared speed.
        Rigidbody2D* mover = Crate({-2, 0});
        Rigidbody2D* resting = Crate({0, 0});
        for (auto [rb, mass] : {std::pair{mover, m.mover}, std::pair{resting, m.resting}}) {
            // Without gravity and a floor no other force acts, so momentum is kept: masses 4 and 1
            // give 4 * 1 / 5 = 0.8.
            rb->gravityScale = 0;
            rb->mass = mass;
        }
        mover->SetVelocity({1, 0});
        RunSeconds(2);
        EXPECT_NEAR(mover->velocity().x, m.speedAfter, 0.01f);
        EXPECT_NEAR(resting->velocity().x, m.speedAfter, 0.01f);
        Destroy(&mover->gameObject());
        Destroy(&resting->gameObject());
        runtime.Frame();
    }
}

// Disabling stops the motion but not the stored velocity, which stays readable and takes effect
// again on enabling. The body needs no collider to move.
TEST_F(Rigidbody, VelocityIsKeptWhileDisabled) {
    auto* rb = MakeObject("Body", {0, 0})->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->SetVelocity({1, 2});
    rb->SetEnabled(false);
    EXPECT_EQ(rb->velocity(), (Vec2{1, 2}));
    RunSeconds(1);
    EXPECT_EQ(rb->transform().position(), (Vec3{0, 0, 0}));
    rb->SetEnabled(true);
    RunSeconds(1);
    EXPECT_NEAR(rb->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(rb->transform().position().y, 2, 1e-3f);
}

}  // namespace
