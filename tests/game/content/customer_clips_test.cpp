#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LogCapture.h"
#include "engine/testing/Driver.h"

// The five customers' controllers and clips, played on the hierarchy that the customer
// templates are built on (the fixture line-up scene holds one of each).

namespace content_test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAreArray;

const std::vector<std::string> kStates{"Idle", "NIdle",  "Touch", "Order", "sat1",
                                       "sat2", "Cherry", "Jew",   "Spi",   "Rainbow"};
const std::vector<std::string> kReactions{"sat1", "sat2", "Cherry", "Jew", "Spi", "Rainbow"};
const std::vector<std::string> kEffects{"Heart_1", "Sparkle_1", "Tear",   "Flame",
                                        "Cloud",   "Gem",       "Rainbow"};

class CustomerClips : public ::testing::Test {
protected:
    // The templates walked below carry game behaviours as well as the customers' parts.
    static void SetUpTestSuite() { RegisterGameTypes(); }

    void SetUp() override {
        game.LoadSceneFile(engine::testing::FixturesFolder() / "customers" / "scenes" /
                           "CustomerLineup.scene.json");
        game.Step();
    }

    engine::GameObject& Customer(int n) { return game.Find("Customer_" + std::to_string(n)); }
    engine::Animator& AnimatorOf(int n) { return *Customer(n).GetComponent<engine::Animator>(); }
    static std::string State(const std::string& prefix, int n) {
        return prefix + "_" + std::to_string(n);
    }

    engine::testing::Driver game;
};

TEST_F(CustomerClips, EveryCharacterHoldsEveryStateTheShopPlays) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("customer " + std::to_string(n));
        const auto& controller = *AnimatorOf(n).controller();
        std::vector<std::string> names, expected;
        for (const auto& s : controller.states()) names.push_back(s.name);
        for (const auto& s : kStates) expected.push_back(State(s, n));
        EXPECT_THAT(names, UnorderedElementsAreArray(expected));
        ASSERT_EQ(names.size(), expected.size());
        auto state = [&](const std::string& prefix) {
            return controller.states()[controller.Find(State(prefix, n))];
        };

        EXPECT_EQ(controller.states()[controller.defaultState()].name, State("Idle", n));
        EXPECT_TRUE(state("Idle").clip->loop());
        EXPECT_TRUE(state("NIdle").clip->loop());
        // Ordering and a tap end in waiting, where a tap is taken again.
        for (const char* shortOne : {"Order", "Touch"})
            EXPECT_EQ(state(shortOne).next, controller.Find(State("NIdle", n))) << shortOne;
        // The customer waits one play of its reaction before it walks out.
        for (const auto& r : kReactions) {
            EXPECT_FALSE(state(r).clip->loop()) << r;
            EXPECT_GE(state(r).clip->length(), 1.5f) << r;
            EXPECT_LE(state(r).clip->length(), 3.0f) << r;
        }
    }
}

// Every curve of the controller finds its part under `root`, with a sprite renderer where it
// changes a sprite or a colour, and shows only the character's own faces.
void ExpectClipsFit(engine::GameObject& root, const engine::Animator& animator) {
    const auto& controller = *animator.controller();
    const std::string number = controller.path().substr(controller.path().rfind('_') + 1);
    for (const auto& state : controller.states()) {
        for (const auto& curve : state.clip->curves()) {
            SCOPED_TRACE(root.name() + ": " + state.clip->path() + ": " + curve.path);
            ASSERT_FALSE(curve.path.empty()) << "the root is the mover's and the mirror's";
            engine::Transform* part = root.transform().Find(curve.path);
            ASSERT_NE(part, nullptr);
            const std::string property(curve.property->name);
            if (property == "sprite" || property == "alpha" || property == "color") {
                EXPECT_NE(part->gameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
            }
            if (property == "sprite") {
                for (const auto& key : curve.keys)
                    EXPECT_THAT(key.value.sprite->name(), StartsWith("C" + number + "_Face_"));
            }
        }
    }
}

TEST_F(CustomerClips, EveryCurveAnimatesAPartOfItsOwnCharacter) {
    for (int n = 1; n <= 5; ++n) ExpectClipsFit(Customer(n), AnimatorOf(n));
}

// The same for every object template that plays a customer controller, wherever the shop
// keeps them.
TEST_F(CustomerClips, EveryCustomerTemplateFitsItsClips) {
    auto& resources = engine::Resources::Current();
    const std::string suffix = ".prefab.json";
    for (const auto& root : resources.roots()) {
        if (!std::filesystem::is_directory(root / "Resources")) continue;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root / "Resources")) {
            std::string path = entry.path().lexically_relative(root / "Resources").generic_string();
            if (!path.ends_with(suffix)) continue;
            path.resize(path.size() - suffix.size());
            engine::GameObject* prefab = resources.LoadTemplate(path);
            ASSERT_NE(prefab, nullptr) << path;
            auto* animator = prefab->GetComponent<engine::Animator>();
            if (!animator || !animator->controller() ||
                !animator->controller()->path().starts_with("Customer_"))
                continue;
            SCOPED_TRACE(path);
            ExpectClipsFit(*prefab, *animator);
        }
    }
}

// After a reaction the customer walks out in "Idle": its effects are gone and its face is
// the plain one again, whatever the reaction left behind.
TEST_F(CustomerClips, EachStatePlaysCleanlyAndWalkingPutsTheReactionAway) {
    engine::LogCapture log;
    for (int n = 1; n <= 5; ++n) {
        auto& animator = AnimatorOf(n);
        engine::Transform& me = Customer(n).transform();
        auto* face =
            me.Find("Sprite/Body/Head/Face")->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(face, nullptr);
        const auto plain = face->sprite;
        ASSERT_THAT(plain->name(), HasSubstr("Face_Neutral"));
        for (const auto& prefix : kStates) {
            SCOPED_TRACE(State(prefix, n));
            animator.Play(State(prefix, n), 0, 0);
            game.Step(3);
            animator.Play(State(prefix, n), 0, 0.97f);  // to its end, the pose it leaves
            game.Step(6);
            animator.Play(State("Idle", n), 0, 0);
            game.Step();
            EXPECT_EQ(face->sprite, plain);
            for (const auto& effect : kEffects) {
                engine::Transform* fx = me.Find("Sprite/" + effect);
                if (!fx) fx = me.Find("Sprite/Body/Head/" + effect);
                ASSERT_NE(fx, nullptr) << effect;
                EXPECT_FALSE(fx->gameObject().activeSelf()) << effect;
            }
        }
    }
    EXPECT_THAT(log.texts(), IsEmpty());
}

}  // namespace
}  // namespace content_test
