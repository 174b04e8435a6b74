/*
 * Loads a fresh MakingTable scene for a test and offers the steps the making tests share: putting
 * a container on the rack, adding a scoop, placing a customer. Names are turned into screen points
 * at the moment of the call, then the game is stepped until CustomerManager and the two tools show
 * that the action is over. Call PutOnRack before Scoop when a flavour is to be recorded, because
 * recorded() reads the order that appears with the container. The waits assert inside void
 * helpers, so a timeout fails the test but returns just from the helper, and the test body goes
 * on.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Driver.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/ToolCycle.h"
#include "shop/BuyObject.h"
#include "shop/CustomerManager.h"

namespace making_test {

// A customer stand-in for the tests only: it takes a container when `accepts`, as a customer
// of the shop floor does, and remembers what it was handed.
class StandInCustomer : public BuyObject {
public:
    bool accepts = true;
    // Counts refusals too, which lets a test tell a refused hand-over from a drop that did not
    // reach the customer.
    int offers = 0;
    std::shared_ptr<OrderData> taken;
    engine::Ref<engine::GameObject> iceCream;

    bool BuyIceCream(engine::GameObject* container, std::shared_ptr<OrderData> orderData) override {
        ++offers;
        if (!accepts || isMove) return false;
        taken = std::move(orderData);
        iceCream = container;
        // The container leaves the rack's hierarchy before the rack is cleared below; keep this
        // order so that clearing finds it already under the customer.
        container->transform().SetParent(&transform(), false);
        container->transform().SetLocalPosition({});
        if (auto* rack = TaviAPI::ObjectAPI::FindObject<IceCreamRackObject>())
            rack->ClearIceCreamRack();
        return true;
    }
};

// The making test table, played with taps and drags.
class MakingTable : public ::testing::Test {
protected:
    MakingTable() {
        RegisterGameTypes();
        engine::Types::Register<StandInCustomer>("StandInCustomer");
        // The object list is reached statically, not through the driver, so it is emptied before
        // the scene loads. Emptying it afterwards would also drop whatever the new scene had put
        // in it.
        TaviAPI::ObjectAPI::GetTaviObjectList().clear();
        game.LoadScene("MakingTable");
        game.Step(2);
    }

    CustomerManager& customers() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    IceCreamRackObject& rack() {
        return *game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
    }
    Scoop_DragObject& scoop() {
        return *game.FindWithTag("Scoop").GetComponent<Scoop_DragObject>();
    }
    Paddle_TouchObject& paddle() {
        return *game.FindWithTag("Paddle").GetComponent<Paddle_TouchObject>();
    }
    std::vector<std::string> recorded() {
        // No order and an order without scoops both give an empty list; tests that must tell them
        // apart look at craftOrderData itself.
        const auto& record = customers().craftOrderData;
        return record ? record->iceCreamList : std::vector<std::string>{};
    }
    engine::Vec2 at(const std::string& name) { return game.ScreenPointOf(name); }
    engine::Vec2 rackPoint() { return game.ScreenPointOf("IceCreamRack") + engine::Vec2{0, 40}; }

    // Taps a shelf item and waits for the container to land on the rack.
    void PutOnRack(const std::string& kind) {
        game.Tap(at("Shelf_" + kind));
        ASSERT_TRUE(game.RunUntil(
            [&] {
                const auto& r = customers().craftOrderData;
                return r && r->container == kind && !customers().isBuying;
            },
            3))
            << kind << " never reached the rack";
    }
    // Waits until the tool is home again.
    bool ToolsAtRest(float seconds = 8) {
        return game.RunUntil(
            [&] {
                return scoop().state == ToolState::None && paddle().state == ToolState::None &&
                       !customers().IsWorking();
            },
            seconds);
    }
    void Scoop(const std::string& flavour) {
        game.Tap(at("Tub_" + flavour));
        ASSERT_TRUE(ToolsAtRest()) << "the tool never came home after " << flavour;
    }
    StandInCustomer& AddCustomer(engine::Vec2 world) {
        auto* go = engine::GameObject::Create("Customer");
        go->SetTag("IceCream_Sell");
        go->transform().SetPosition({world.x, world.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return *go->AddComponent<StandInCustomer>();
    }

    engine::testing::Driver game;
};

}  // namespace making_test
