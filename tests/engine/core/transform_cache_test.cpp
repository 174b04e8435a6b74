// World matrices are kept between changes: whatever moves an object, its parents or its place
// in the hierarchy must reach its world position and its collider at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// Grandparent at (1, 0) holds Parent at (2, 0), which holds Child at (1, 0) with a 0.5 box;
// Other stands apart at (0, 5).
struct Tree {
    // Pointers into the scene, valid until the frame that carries out the objects' destruction.
    Transform *grandparent, *parent, *child, *other;
};

// The positions are local, so the child starts at world x = 1 + 2 + 1 = 4, the place that the
// tests query first.
Tree MakeTree() {
    auto* grandparent = MakeObject("Grandparent", {1, 0});
    auto* parent = MakeObject("Parent", {2, 0}, 0, {1, 1}, grandparent);
    auto* child = MakeObject("Child", {1, 0}, 0, {1, 1}, parent);
    child->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* other = MakeObject("Other", {0, 5});
    return {&grandparent->transform(), &parent->transform(), &child->transform(),
            &other->transform()};
}

// One change to a fresh tree, with the world place where the child must be afterwards.
struct Move {
    std::string label;
    std::function<void(Tree&)> change;
    Vec2 childAt;
};

using TransformCache = PhysicsTest;

// Each case starts from world matrices that have already been read, makes one kind of change and
// looks for the child at its new place. Turning the grandparent by 90 degrees, for example, swings
// the child's offset (3, 0) to (0, 3), which added to (1, 0) gives (1, 3).
TEST_F(TransformCache, AChangeAnywhereAboveReachesTheChildAndItsCollider) {
    const std::vector<Move> moves{
        {"grandparent moved",
         [](Tree& t) {
             t.grandparent->SetLocalPosition({3, 1});
         },
         {6, 1}},
        {"grandparent turned", [](Tree& t) { t.grandparent->SetLocalRotation(90); }, {1, 3}},
        {"parent scaled",
         [](Tree& t) {
             // Scaling the parent stretches the child's offset but not the parent's own: 1 + 2 + 1
             // * 2 = 5.
             t.parent->SetLocalScale({2, 2, 1});
         },
         {5, 0}},
        {"parent set in world",
         [](Tree& t) {
             t.parent->SetPosition({-4, 0});
         },
         {-3, 0}},
        {"parent moved under other, keeping its local place",
         [](Tree& t) { t.parent->SetParent(t.other, false); },
         {3, 5}},
        {"child moved to the root, keeping its world place",
         [](Tree& t) {
             // SetParent keeps the world place unless told otherwise. Moving the former parent
             // afterwards shows that the child no longer follows it.
             t.child->SetParent(nullptr);
             t.parent->SetLocalPosition({10, 10});
         },
         {4, 0}},
        {"child moved under other, keeping its local place",
         [](Tree& t) { t.child->SetParent(t.other, false); },
         {1, 5}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.label);
        Tree t = MakeTree();
        ASSERT_EQ(NamesAt({4, 0}), std::vector<std::string>{"Child"});  // seen and synced once
        EXPECT_NEAR(t.child->position().x, 4, 1e-5f);
        m.change(t);
        EXPECT_NEAR(t.child->position().x, m.childAt.x, 1e-5f);
        EXPECT_NEAR(t.child->position().y, m.childAt.y, 1e-5f);
        EXPECT_NEAR(t.child->localToWorld().tx, m.childAt.x, 1e-5f);
        // No physics step has run since the change, so the query itself must see the collider at
        // its new place.
        EXPECT_EQ(NamesAt(m.childAt), std::vector<std::string>{"Child"});
        // The case that leaves the child at (4, 0) is excluded, since the child is rightly still
        // found there.
        if (m.childAt != Vec2{4, 0}) {
            EXPECT_TRUE(NamesAt({4, 0}).empty());
        }
        RunSeconds(0.05f);  // and the physics steps keep it there
        EXPECT_EQ(NamesAt(m.childAt), std::vector<std::string>{"Child"});
        Destroy(&t.grandparent->gameObject());
        Destroy(&t.other->gameObject());
        // A child moved to the root is no longer destroyed with either tree. Reading its parent
        // here is still valid because destruction waits for the Frame below, which clears the
        // scene for the next case.
        if (!t.child->parent()) Destroy(&t.child->gameObject());
        runtime.Frame();
    }
}

// The stamp tells users of the world matrix whether it has changed. Writing the values already
// held, on the child or above it, must not renew it, while a real move two levels up must.
TEST_F(TransformCache, ASameValueWrittenAgainKeepsTheStampAndAChangeRenewsIt) {
    Tree t = MakeTree();
    const auto stamp = t.child->worldStamp();
    t.parent->SetLocalPosition({2, 0});
    t.child->SetLocalRotation(0);
    EXPECT_EQ(t.child->worldStamp(), stamp);
    t.grandparent->Translate({0, 0.25f});
    EXPECT_NE(t.child->worldStamp(), stamp);
    EXPECT_NEAR(t.child->position().y, 0.25f, 1e-6f);
}

}  // namespace
