// What a customer holds, made on the shipped Stage 1 by taps and handed over by a drag, is
// drawn over the counter: over the tubs, the dispensers and the counter itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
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
    engine::Vec2 At(const engine::GameObject& go, float up = 0) {
        const engine::Vec3 p = go.transform().position();
        return engine::Camera::main()->WorldToScreenPoint({p.x, p.y + up, p.z}).xy();
    }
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
    game.Tap(At(game.Find("Shelf_" + kind)));
    ASSERT_TRUE(game.RunUntil(
        [&] { return customers().craftOrderData && !customers().IsWorking(); }, 3));
    for (const char* flavour : {"Straw", "Mint", "Choco"}) {
        game.Tap(At(game.Find(std::string("Tub_") + flavour)));
        ASSERT_TRUE(game.RunUntil([&] { return !customers().IsWorking(); }, 5));
        game.Step(2);
    }
    auto* rack = game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
    engine::GameObject* container = rack->iceCreamContainer();
    ASSERT_TRUE(container);
    engine::GameObject& buyer = game.FindWithTag("IceCream_Sell");
    game.Drag(At(*container, 0.3f), At(buyer, 1.7f), 24);
    game.Step(3);
    ASSERT_FALSE(rack->iceCreamContainer()) << "the customer took it";
    game.RunFor(0.5f);

    const Depth counter = TopOfTheCounter();
    for (auto* r : container->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_GT(DepthOf(*r), counter) << r->gameObject().name() << " of the " << kind;
}

INSTANTIATE_TEST_SUITE_P(Containers, HeldIceCream, ::testing::Values("Corn", "Pint"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
