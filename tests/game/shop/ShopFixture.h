#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"

namespace shop_test {

constexpr float kFrame = 1.0f / 60.0f;

// A headless game over the shop fixtures: stages whose line-ups name two test customers
// (walk in 1.5 s, react 1.5 s, walk out about 0.8 s), the counter, and the stage-clear popup.
class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        RegisterGameTypes();
        // The rack comes with the making; the shop needs one to sell from.
        engine::Types::Register<IceCreamRackObject>("IceCreamRackObject");
        TaviGameInstance::beforeStageName.reset();
        engine::Random::InitState(11);
    }

    static engine::RuntimeOptions Options() {
        auto o = engine::testing::Driver::Headless();
        o.assets = engine::testing::FixturesFolder() / "shop";
        return o;
    }

    void Load(const std::string& stage) {
        game->LoadScene(stage);
        game->Step();
    }

    engine::Settings& settings() { return game->runtime().settings(); }
    CustomerManager& manager() { return *TaviSingleton::FindInstance<CustomerManager>(); }

    // The current phase's class name, through the scene manager.
    std::string Phase() {
        auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
        SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr;
        SceneInstanceBase* phase = scene ? scene->sceneInstance.get() : nullptr;
        return phase ? engine::Types::NameOf(*phase) : std::string();
    }

    int Created() { return static_cast<int>(manager().taviPawnList.size()); }
    CustomerBase& Pawn(int i) {
        return dynamic_cast<CustomerBase&>(*manager().taviPawnList.at(static_cast<std::size_t>(i)));
    }
    BuyObject& Buyer(int i) { return *Pawn(i).gameObject().GetComponentInChildren<BuyObject>(); }
    CustomerObject& Orderer(int i) {
        return *Pawn(i).gameObject().GetComponentInChildren<CustomerObject>();
    }
    bool Seated(int i) {
        return i < Created() && Buyer(i).orderBox->activeSelf() && !Buyer(i).isMove;
    }
    // At the leaving place: the walk out has ended and undone the mirroring.
    bool Gone(int i) {
        return Buyer(i).isMove && !Buyer(i).orderBox->activeSelf() &&
               Pawn(i).transform().localScale().x > 0;
    }

    // Seconds of play until `done` holds; fails the test after `limit`.
    float SecondsUntil(const std::function<bool()>& done, float limit = 30) {
        float t = 0;
        while (!done()) {
            if (t > limit) {
                ADD_FAILURE() << "waited " << limit << " s in vain";
                return t;
            }
            game->Step();
            t += kFrame;
        }
        return t;
    }

    // A container as the making would hand it over.
    static engine::GameObject* Container(const std::string& name = "Served") {
        auto* go = engine::GameObject::Create(name);
        auto* picture = go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<IceCreamContainer_DraggableObject>()->spriteRenderers.emplace_back(
            picture);
        return go;
    }
    static std::shared_ptr<OrderData> Order(std::string container, std::vector<std::string> scoops,
                                            int spoons) {
        auto o = std::make_shared<OrderData>();
        o->container = std::move(container);
        o->iceCreamList = std::move(scoops);
        o->spoonCount = spoons;
        return o;
    }
    // Hands customer i exactly what it asked for.
    bool ServeMatch(int i) {
        const OrderData& asked = *Orderer(i).orderData();
        return Buyer(i).BuyIceCream(Container(),
                                    Order(asked.container, asked.iceCreamList, asked.spoonCount));
    }
    // Waits for customer i to sit, then serves it.
    void SitAndServe(int i) {
        SecondsUntil([&] { return Seated(i); });
        ASSERT_TRUE(ServeMatch(i));
    }

    // A fresh game, for the next case of a table; the old one ends first (one runtime at a
    // time).
    void Restart() {
        game.reset();
        game = std::make_unique<engine::testing::Driver>(Options());
    }

    std::unique_ptr<engine::testing::Driver> game =
        std::make_unique<engine::testing::Driver>(Options());
};

}  // namespace shop_test
