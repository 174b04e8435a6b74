// What a customer holds, made on the shipped Stage 1 by taps and handed over by a drag, is
// drawn over the counter: over the tubs, the dispensers and the counter itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Driver.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"
#include "shop/CustomerManager.h"

namespace {

using Depth = std::pair<int, int>;  // sorting layer, order
Depth DepthOf(const engine::SpriteRenderer& r) {
    return {engine::SortingLayerIndex(r.sortingLayerName), r.sortingOrder};
}

class HeldIceCream : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    HeldIceCream() {
        TaviGameInstance::beforeStageName.reset();
        game.LoadScene("Stage1");
        game.Step(2);
    }
    CustomerManager& customers() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    // The deepest-drawn picture of the counter and what stands on it.
    Depth TopOfTheCounter() {
        Depth top{-1, 0};
        for (const char* name : {"Counter", "SyrupDispenser", "CandyDispenser", "StickDispenser",
                                 "SpoonHolder", "Tub_Straw", "Tub_Mint"}) {
            engine::GameObject* go = engine::GameObject::Find(name);
            if (!go) continue;
            for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
                top = std::max(top, DepthOf(*r));
        }
        return top;
    }

    // A container of that kind with Straw, Mint and Choco, made by taps and dragged to the
    // customer; what the customer now holds goes to `held`.
    void Serve(const std::string& kind, const engine::GameObject& buyer,
               std::vector<engine::GameObject*>& held) {
        game.Tap(ScreenPointOf(game.Find("Shelf_" + kind)));
        ASSERT_TRUE(game.RunUntil(
            [&] { return customers().craftOrderData && !customers().IsWorking(); }, 3));
        for (const char* flavour : {"Straw", "Mint", "Choco"}) {
            game.Tap(ScreenPointOf(game.Find(std::string("Tub_") + flavour)));
            ASSERT_TRUE(game.RunUntil([&] { return !customers().IsWorking(); }, 5));
            game.Step(2);
        }
        auto* rack = game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
        engine::GameObject* container = rack->iceCreamContainer();
        ASSERT_TRUE(container);
        game.Drag(ScreenPointOf(*container, 0.3f), ScreenPointOf(buyer, 1.7f), 24);
        game.Step(3);
        ASSERT_FALSE(rack->iceCreamContainer()) << "the customer took it";
        held.push_back(container);
    }

    engine::testing::Driver game;
};

TEST_P(HeldIceCream, IsDrawnOverTheCounter) {
    const std::string kind = GetParam();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            auto* buyer = engine::GameObject::FindWithTag("IceCream_Sell");
            auto* b = buyer ? buyer->GetComponent<BuyObject>() : nullptr;
            return b && b->orderBox->activeSelf() && !b->isMove;
        },
        20));
    std::vector<engine::GameObject*> held;
    ASSERT_NO_FATAL_FAILURE(Serve(kind, game.FindWithTag("IceCream_Sell"), held));
    engine::GameObject* container = held.front();
    game.RunFor(0.5f);

    const Depth counter = TopOfTheCounter();
    for (auto* r : container->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_GT(DepthOf(*r), counter) << r->gameObject().name() << " of the " << kind;
}

// An ice cream's or a face's rectangle in the world, from its sprite and transform.
engine::Rect WorldRect(const engine::SpriteRenderer& r) {
    const engine::Vec2 size = r.sprite->worldSize();
    const engine::Vec3 at = r.transform().position();
    const engine::Vec3 scale = r.transform().lossyScale();
    const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    const float left = scale.x < 0 ? at.x - w * (1 - r.sprite->pivot().x) : at.x - w * r.sprite->pivot().x;
    return {left, at.y - h * r.sprite->pivot().y, w, h};
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Every customer of the stage served a pint of three, then the clear: every customer sits on
// its pad, and no ice cream covers a face.
TEST_F(HeldIceCream, AtTheClearEveryFaceAndEveryIceCreamShows) {
    auto& manager = customers();
    const int lineUp = manager.customerCount;
    std::vector<engine::GameObject*> held;
    for (int i = 0; i < lineUp; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (static_cast<int>(manager.taviPawnList.size()) <= i) return false;
                auto* b = manager.taviPawnList[static_cast<std::size_t>(i)]
                              ->gameObject()
                              .GetComponentInChildren<BuyObject>();
                return b->orderBox->activeSelf() && !b->isMove;
            },
            30));
        Serve("Pint",
              manager.taviPawnList[static_cast<std::size_t>(i)]
                  ->gameObject()
                  .GetComponentInChildren<BuyObject>()
                  ->gameObject(),
              held);
    }
    ASSERT_TRUE(game.RunUntil([] { return engine::GameObject::Find("ExitIcon") != nullptr; }, 30));
    game.Screenshot(::testing::TempDir() + "stage_clear_ice_creams.png");
    for (const auto& pawn : manager.taviPawnList) {
        const engine::GameObject& customer = pawn->gameObject();
        EXPECT_EQ(customer.transform().parent()->gameObject().name().rfind("Socket", 0), 0u)
            << customer.name() << " is not seated";
        const engine::Transform* head = customer.transform().Find("Sprite/Body/Head/Face");
        ASSERT_TRUE(head) << customer.name();
        // The middle of the face's picture: its eyes and mouth, not the margin around them.
        engine::Rect face = WorldRect(*head->gameObject().GetComponent<engine::SpriteRenderer>());
        face = {face.x + face.width / 4, face.y + face.height / 4, face.width / 2, face.height / 2};
        for (engine::GameObject* iceCream : held) {
            for (auto* r : iceCream->GetComponentsInChildren<engine::SpriteRenderer>()) {
                if (!r->sprite || !r->enabled()) continue;
                EXPECT_FALSE(Overlap(face, WorldRect(*r)))
                    << iceCream->name() << " covers the face of " << customer.name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Containers, HeldIceCream, ::testing::Values("Corn", "Pint"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
