/*
 * Checks what a Ref reports as its target lives, is destroyed or was never set. Destroy only marks
 * the target, so references keep working until the next frame ends; after that they test false,
 * get returns null and access through them throws MissingReference.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

struct Part : Behaviour {
    int value = 7;
};
// Never added to an object; it serves as the wrong type for a cast.
struct OtherPart : Behaviour {};

TEST(Ref, ReadsAliveUntilTheEndOfTheFrameOfDestroy) {
    engine::testing::Driver game;
    GameObject* go = GameObject::Create("Holder");
    Ref<GameObject> object(go);
    Ref<Part> part(go->AddComponent<Part>());
    Ref<Component> asComponent = part;

    Destroy(go);
    EXPECT_TRUE(object && part && asComponent) << "destruction is deferred";
    EXPECT_EQ(part->value, 7);
    game.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(part) << "components die with their object";
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(part.get(), nullptr);
    EXPECT_THROW((void)part->value, MissingReference);
    EXPECT_TRUE(part == nullptr);
}

// Makes no driver, so an unset reference has to behave this way without a running game.
TEST(Ref, UnsetReferenceThrowsMissingReference) {
    Ref<Part> none;
    EXPECT_FALSE(none);
    EXPECT_THROW((void)none->value, MissingReference);
}

TEST(Ref, CastFindsTheSameObjectOrNothing) {
    engine::testing::Driver game;
    GameObject* go = GameObject::Create("Holder");
    Ref<Component> c(go->AddComponent<Part>());
    EXPECT_TRUE(RefCast<Part>(c));
    EXPECT_FALSE(RefCast<OtherPart>(c));
    EXPECT_TRUE(RefCast<Part>(c) == c) << "equality is identity";
}

TEST(Ref, DestroyingOneComponentLeavesTheObject) {
    engine::testing::Driver game;
    GameObject* go = GameObject::Create("Holder");
    Ref<Part> part(go->AddComponent<Part>());
    Ref<GameObject> object(go);
    // Destroys the component alone, so go is still a valid pointer for the lookup at the end.
    Destroy(part.get());
    game.Step();
    EXPECT_FALSE(part);
    EXPECT_TRUE(object);
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
}

}  // namespace
