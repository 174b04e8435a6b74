// Stage 2 played to its clear on a slow machine, where frames last longer than the fixed
// steps one frame may run: every served customer still sits on its pad in the clear popup.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "app/ScreenQueries.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/PopupInit.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"

namespace {

class SlowMachine : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    static engine::RuntimeOptions Options() {
        auto o = engine::testing::Driver::Headless();
        o.virtualFrameSeconds = 0.12f;  // about 8 frames a second
        return o;
    }
    SlowMachine() {
        // The name is static and may be left over from an earlier test in the same process, so it
        // is cleared before the stage loads.
        TaviGameInstance::beforeStageName.reset();
        game.LoadScene("Stage2");
        game.Step(2);
    }
    CustomerManager& customers() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    // Gives customer i once it has been created, shows its order and has stopped moving, and null
    // until then, so RunUntil can poll it. With two pawns in the list, i = 2 is still null.
    BuyObject* Waiting(int i) {
        auto& pawns = customers().taviPawnList;
        if (static_cast<int>(pawns.size()) <= i) return nullptr;
        auto* b = pawns[static_cast<std::size_t>(i)]->gameObject().GetComponentInChildren<BuyObject>();
        return b->orderBox->activeSelf() && !b->isMove ? b : nullptr;
    }

    engine::testing::Driver game{Options()};
};

TEST_F(SlowMachine, EveryServedCustomerSitsOnItsPadAtTheClear) {
    auto& manager = customers();
    for (int i = 0; i < manager.customerCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(game.RunUntil([&] { return Waiting(i) != nullptr; }, 40));
        BuyObject& buyer = *Waiting(i);
        game.Tap(ScreenPointOf(game.Find("Shelf_Corn")));
        // The order being made shows that the cone has reached the rack, and IsWorking that its
        // move is over; the tub is tapped only after both.
        ASSERT_TRUE(game.RunUntil([&] { return manager.craftOrderData && !manager.IsWorking(); }, 5));
        game.Tap(ScreenPointOf(game.Find("Tub_Straw")));
        ASSERT_TRUE(game.RunUntil([&] { return !manager.IsWorking(); }, 5));
        game.Step(2);
        auto* rack = game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
        // Taken before the drag to prove there is something to sell; the same call must give null
        // afterwards, which is how the sale is recognised.
        engine::GameObject* container = rack->iceCreamContainer();
        ASSERT_TRUE(container);
        game.Drag(ScreenPointOf(*container, 0.3f), ScreenPointOf(buyer.gameObject(), 1.7f), 24);
        game.Step(2);
        ASSERT_FALSE(rack->iceCreamContainer()) << "the customer took it";
    }
    // The exit icon marks the end of the clear sequence, so the seats are measured only once it
    // exists.
    ASSERT_TRUE(game.RunUntil([] { return engine::GameObject::Find("ExitIcon") != nullptr; }, 40));
    game.Screenshot(::testing::TempDir() + "stage_clear_slow_machine.png");
    for (const auto& pawn : manager.taviPawnList) {
        const auto& customer = dynamic_cast<const CustomerBase&>(*pawn);
        const engine::Transform* seat = customer.transform().parent();
        ASSERT_TRUE(seat) << "customer " << customer.customerData_Index;
        // The parent's name shows which pad the customer was given, but not that it arrived there.
        // The world positions below prove that: the same x as the pad, and y higher by kSeatUp,
        // each within 0.01 units.
        EXPECT_EQ(seat->gameObject().name(), "Socket" + std::to_string(customer.sortOrder));
        const engine::Vec3 at = customer.transform().position(), pad = seat->position();
        EXPECT_NEAR(at.x, pad.x, 0.01f) << "customer " << customer.customerData_Index;
        EXPECT_NEAR(at.y, pad.y + PopupInit::kSeatUp, 0.01f)
            << "customer " << customer.customerData_Index;
    }
}

}  // namespace
