// The shop floor's logic per frame: three customers on screen (one walking in, one reacting,
// one walking out) and the coin flying to the purse, in the shipped Stage1.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameTypes.h"
#include "effects/SetPositionSmooth_Object.h"
#include "effects/SetPosition_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Driver.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"
#include "shop/Reward_Object.h"

namespace {

struct ShopFloor {
    engine::testing::Driver game;
    SceneInstanceBase* phase = nullptr;

    CustomerManager& manager() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    CustomerBase& Pawn(std::size_t i) {
        return dynamic_cast<CustomerBase&>(*manager().taviPawnList.at(i));
    }
    BuyObject& Buyer(std::size_t i) {
        return *Pawn(i).gameObject().GetComponentInChildren<BuyObject>();
    }
    SetPosition_Object& Walk(std::size_t i) {
        return *Buyer(i).gameObject().GetComponent<SetPosition_Object>();
    }
    void Until(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) game.Step();
    }
    void Serve(std::size_t i) {
        Until([&] { return Buyer(i).orderBox->activeSelf() && !Buyer(i).isMove; });
        auto* container = engine::GameObject::Create("Served");
        container->AddComponent<engine::SpriteRenderer>();
        auto order = std::make_shared<OrderData>(
            *Buyer(i).gameObject().GetComponent<CustomerObject>()->orderData());
        Buyer(i).BuyIceCream(container, order);
    }

    // The walks are slowed to a crawl and the coin's flight stretched, so the scene stays as
    // it is for as many frames as the benchmark takes.
    ShopFloor() {
        RegisterGameTypes();
        engine::Types::Register<IceCreamRackObject>("IceCreamRackObject");
        game.LoadScene("Stage1");
        game.Step();
        auto* rack = engine::GameObject::Create("IceCreamRack");
        rack->AddComponent<IceCreamRackObject>();
        manager().defaultspawnTimer = manager().spawnTimer = 0;

        Serve(0);
        Until([&] { return Buyer(0).isMove; });  // walking out
        Walk(0).speed = 1e-4f;
        manager().reward_Object->GetComponent<SetPositionSmooth_Object>()->time = 1e6f;
        Until([&] { return manager().taviPawnList.size() == 2; });
        Serve(1);  // reacting: its wait is timed, and the benchmark does not advance time
        manager().CreateCustomer();  // walking in
        game.Step(2);
        Walk(2).speed = 1e-4f;
        phase = TaviSingleton::FindInstance<SceneInstanceManager>()
                    ->GetCurrentScene()
                    ->sceneInstance.get();
    }
};

// One frame's logic: the play phase's update and one fixed step (the customer, input and
// object managers, in that order).
void BM_ShopFloorFrame(benchmark::State& state) {
    ShopFloor shop;
    if (!shop.Buyer(0).isMove || !shop.Buyer(1).isCoroutine_Playing || !shop.Buyer(2).isMove ||
        !shop.manager().reward_Object->GetComponent<SetPositionSmooth_Object>()->GetIsActive()) {
        state.SkipWithError("the shop floor is not in the measured state");
        return;
    }
    for (auto _ : state) {
        shop.phase->SceneInstanceUpdate();
        shop.phase->FixedSceneInstanceUpdate();
    }
}
BENCHMARK(BM_ShopFloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
