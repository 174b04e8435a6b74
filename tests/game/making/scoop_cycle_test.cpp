// Filling containers with the scoop tool and the paddle, by taps on the shelf and the tubs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/making/MakingFixture.h"
#include "making/IceCreamContainer.h"
#include "making/MakingCommon.h"
#include "making/Tubs.h"

namespace making_test {
namespace {

using Cycle = MakingTable;

// Index 0 is the first scoop put in. at() throws for an index outside the list, and a negative one
// becomes a huge unsigned value and throws as well.
engine::GameObject& ScoopObject(IceCreamRackObject& rack, int i) {
    return *rack.iceCreamObject_List.at(static_cast<std::size_t>(i));
}

TEST_F(Cycle, ConeWithOneScoop) {
    PutOnRack("Corn");
    // Putting a container on the rack starts an order with no flavours; only finished scoops add
    // to it.
    EXPECT_TRUE(recorded().empty());
    Scoop("Straw");
    EXPECT_EQ(recorded(), std::vector<std::string>{"Straw"});
    ASSERT_EQ(rack().iceCreamObject_List.size(), 1u);
    engine::GameObject& s = ScoopObject(rack(), 0);
    EXPECT_TRUE(s.activeSelf());
    EXPECT_EQ(s.GetComponent<engine::SpriteRenderer>()->sortingOrder, 4);
    // The scoop is a child of the container, so it moves with it when the container is dragged or
    // slid to a customer.
    EXPECT_EQ(s.transform().parent(), &rack().iceCreamContainer()->transform());
    // Home again, tilted to rest, with the lock let go.
    const engine::Vec3 home = game.Find("ScoopOriginPoint").transform().position();
    EXPECT_NEAR(scoop().transform().position().x, home.x, 1e-4);
    EXPECT_NEAR(scoop().transform().GetChild(0)->localRotation(), 40, 1e-4);
    // isScooping has to be released at the end of the cycle, or the shop would go on counting as
    // busy.
    EXPECT_FALSE(customers().isScooping);
}

TEST_F(Cycle, DraggedFromTheShelfOntoTheRackOrNowhere) {
    game.Drag(at("Shelf_Cup"), rackPoint(), 20);
    game.Step(2);
    ASSERT_TRUE(customers().craftOrderData);
    EXPECT_EQ(customers().craftOrderData->container, "Cup");
    EXPECT_FALSE(customers().isBuying);
    // A cone dropped beside the rack is gone, and the cup stays.
    game.Drag(at("Shelf_Corn"), at("Shelf_Corn") + engine::Vec2{300, 0}, 20);
    game.Step(2);
    EXPECT_EQ(customers().craftOrderData->container, "Cup");
    // The container that missed the rack is removed altogether, not left lying where it was
    // dropped.
    EXPECT_EQ(engine::GameObject::Find("Corn"), nullptr);
}

TEST_F(Cycle, ANewContainerReplacesTheOneOnTheRack) {
    PutOnRack("Corn");
    Scoop("Mint");
    // Taken before the replacement: the Ref turns false when its object is destroyed, where a
    // plain pointer would be left dangling.
    const auto old = engine::Ref<engine::GameObject>(rack().iceCreamContainer());
    PutOnRack("Cup");
    game.Step(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(customers().craftOrderData->container, "Cup");
    // The Mint scoop goes with its cone. Neither the record nor the list of scoops may carry over
    // to the new cup.
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(rack().iceCreamObject_List.empty());
}

TEST_F(Cycle, ASecondTubTappedInFlightIsServedWithoutGoingHome) {
    PutOnRack("Corn");
    game.Tap(at("Tub_Straw"));
    // The tool must have left None before the watch below starts, or its starting state would be
    // taken for a return home.
    game.Step(3);
    game.Tap(at("Tub_Mint"));
    bool wentHome = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Checked inside the wait because a short stop at home would not show afterwards: None
            // with fewer than two flavours recorded means the tool went home between the scoops.
            if (recorded().size() < 2 && scoop().state == ToolState::None) wentHome = true;
            return recorded().size() == 2 && scoop().state == ToolState::None;
        },
        10));
    EXPECT_FALSE(wentHome);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Straw", "Mint"}));
    EXPECT_FALSE(customers().isScooping);
    for (const auto& s : rack().iceCreamObject_List) EXPECT_TRUE(s->activeSelf());
}

TEST_F(Cycle, ADigThatFindsNoFlavourLetsGoAndGoesHome) {
    // The tub's scoop point lies off its ice cream, so the tool digs into nothing.
    game.Find("Tub_Choco").transform().Find("ScoopPoint")->SetLocalPosition({0, 4, 0});
    PutOnRack("Corn");
    game.Tap(at("Tub_Choco"));
    // A failed dig has to end the tool's work as a good one does; if it kept its lock, this wait
    // would run out.
    ASSERT_TRUE(ToolsAtRest());
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(rack().iceCreamObject_List.empty());
    // The empty dig must leave no trace in any of the three places: the record, the rack's list
    // and the sprite on the tool.
    EXPECT_FALSE(scoop().iceCreamOnScoop->sprite);
    // The making goes on.
    Scoop("Vanilla");
    EXPECT_EQ(recorded(), std::vector<std::string>{"Vanilla"});
}

TEST_F(Cycle, ATubTappedWhileTheToolWaitsToGoHomeIsServedAtOnce) {
    PutOnRack("Corn");
    game.Tap(at("Tub_Straw"));
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // This is the gap after a drop: the flavour is recorded and the lock is free, but the
            // tool is still in Done and not yet back at None.
            return recorded().size() == 1 && scoop().state == ToolState::Done &&
                   !customers().isScooping;
        },
        6));
    game.Step(10);  // inside the second before the return
    // Makes sure the ten frames did not use up the waiting time, since a tool already on its way
    // home would be a different case.
    ASSERT_EQ(scoop().state, ToolState::Done);
    game.Tap(at("Tub_Cheese"));
    bool wentHome = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (recorded().size() < 2 && scoop().state == ToolState::None) wentHome = true;
            return recorded().size() == 2 && scoop().state == ToolState::None;
        },
        8));
    EXPECT_FALSE(wentHome);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Straw", "Cheese"}));
    EXPECT_FALSE(customers().IsWorking());
}

TEST_F(Cycle, AQueuedScoopKeepsItsContainer) {
    StandInCustomer& customer = AddCustomer({-3.2f, 3.2f});
    PutOnRack("Corn");
    game.Tap(at("Tub_Straw"));
    // Three frames put the first scoop in flight, so the Mango tap is queued behind it and not
    // served as a fresh start.
    game.Step(3);
    game.Tap(at("Tub_Mango"));
    // Between the first drop and the second scoop the container can be neither sold nor
    // replaced: the scoop on its way has somewhere to go.
    ASSERT_TRUE(game.RunUntil(
        [&] { return recorded().size() == 1 && scoop().state == ToolState::Pick; }, 6));
    // Tries both ways of losing the container while the second scoop is under way: dragging it to
    // the customer and calling another from the shelf.
    const engine::Vec2 cone = game.ScreenPointOf("Corn");
    game.Drag(cone, at("Customer"), 6);
    game.Tap(at("Shelf_Cup"));
    ASSERT_TRUE(ToolsAtRest());
    // No offer shows the drag was refused, and the container still being Corn shows the shelf tap
    // was too.
    EXPECT_EQ(customer.offers, 0);
    EXPECT_EQ(customers().craftOrderData->container, "Corn");
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Straw", "Mango"}));
    // Now it can go.
    game.Drag(game.ScreenPointOf("Corn"), at("Customer"), 12);
    game.Step(2);
    ASSERT_EQ(customer.offers, 1);
    // The customer gets both flavours in the order they were tapped, and the sale clears the
    // current order.
    EXPECT_EQ(customer.taken->iceCreamList, (std::vector<std::string>{"Straw", "Mango"}));
    EXPECT_FALSE(customers().craftOrderData);
}

TEST_F(Cycle, APintIsFilledWithThePaddle) {
    PutOnRack("Pint");
    // Kept to show that the scoop tool stays where it is while the paddle serves the pint.
    const engine::Vec3 scoopHome = scoop().transform().position();
    game.Tap(at("Tub_GreenTea"));
    // The height has to be sampled during the wait, as the paddle has gone home by the end. Each
    // Done frame overwrites it, so the last one with the scoop in the pint counts.
    float lift = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (paddle().state == ToolState::Done && rack().iceCreamObject_List.size() == 1)
                lift = paddle().transform().position().y -
                       ScoopObject(rack(), 0).transform().position().y;
            return paddle().state == ToolState::None && !customers().IsWorking();
        },
        8));
    EXPECT_NEAR(lift, Paddle_TouchObject::kDropLift, 1e-3);
    EXPECT_EQ(recorded(), std::vector<std::string>{"GreenTea"});
    EXPECT_EQ(scoop().transform().position().x, scoopHome.x);
    // The paddle rests at 90 degrees, the scoop tool at 40.
    EXPECT_NEAR(paddle().transform().GetChild(0)->localRotation(), 90, 1e-4);
}

TEST_F(Cycle, TheSixthScoopFallsOffAndIsGoneFiveSecondsLater) {
    PutOnRack("Cup");
    for (const char* f : {"Straw", "Mango", "Mint", "Choco", "Sherbet"}) Scoop(f);
    // The sixth scoop falls off only a full container, so all five must be in before the next tub
    // is tapped.
    ASSERT_EQ(recorded().size(), 5u);
    std::vector<int> orders;
    for (const auto& s : rack().iceCreamObject_List) {
        orders.push_back(s->GetComponent<engine::SpriteRenderer>()->sortingOrder);
        EXPECT_FLOAT_EQ(s->transform().localScale().x, 0.78f);
    }
    // The orders rise in steps of 30 from 4, with the second and third swapped: the second scoop
    // has 64 and the third 34, so the second is drawn in front.
    EXPECT_EQ(orders, (std::vector<int>{4, 64, 34, 94, 124}));

    game.Tap(at("Tub_Vanilla"));
    // Held as a Ref so that the end of the test can ask whether the object still exists.
    engine::Ref<engine::GameObject> sixth;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The falling scoop is not among the five on the rack's list, so it is looked for
            // among the container's children. Order 151 lies above the fifth scoop's 124 and
            // singles it out.
            for (const auto& c : rack().iceCreamContainer()->children())
                if (c->activeSelf() &&
                    c->GetComponent<engine::SpriteRenderer>()->sortingOrder == 151)
                    sixth = c.get();
            return bool(sixth);
        },
        6));
    const float shownAt = sixth->transform().position().y;
    game.RunFor(0.5f);
    EXPECT_LT(sixth->transform().position().y, shownAt - 0.3f);  // falling
    // The scoop that falls off is not recorded, so the order stays at five flavours.
    EXPECT_EQ(recorded().size(), 5u);
    // With the 0.5 s already run this makes 5.3 s, just past the five seconds the scoop lasts.
    game.RunFor(4.8f);
    EXPECT_FALSE(sixth);
    // It left through the registry, which keeps no entry of it.
    for (const auto& entry : TaviAPI::ObjectAPI::GetTaviObjectList()) EXPECT_TRUE(entry);
}

TEST_F(Cycle, AContainerIsHandedOverByDragOrTapAndComesBackWhenRefused) {
    StandInCustomer& customer = AddCustomer({-3.2f, 3.2f});
    PutOnRack("Cup");
    // Empty: it cannot be taken off the rack.
    game.Drag(game.ScreenPointOf("Cup"), at("Customer"), 12);
    game.Step(2);
    EXPECT_EQ(customer.offers, 0);
    Scoop("Straw");
    // Dropped beside the customer, and on a customer who refuses: back on its spot.
    const engine::Vec3 spot = rack().iceCreamContainer()->transform().localPosition();
    game.Drag(game.ScreenPointOf("Cup"), at("Customer") + engine::Vec2{400, 0}, 12);
    game.Step(2);
    customer.accepts = false;
    game.Drag(game.ScreenPointOf("Cup"), at("Customer"), 12);
    game.Step(2);
    // Two drops but one offer: the one 400 pixels beside the customer does not count, the refused
    // one does.
    EXPECT_EQ(customer.offers, 1);
    // A refused container must be the rack's child again at its old local height, so that it can
    // be picked up, filled or offered as before.
    ASSERT_EQ(rack().iceCreamContainer()->transform().parent(), &rack().transform());
    EXPECT_EQ(rack().iceCreamContainer()->transform().localPosition().y, spot.y);
    EXPECT_EQ(rack()
                  .iceCreamContainer()
                  ->GetComponent<IceCreamContainer_DraggableObject>()
                  ->GetSpritesLayer(),
              1);
    EXPECT_FALSE(customers().isBuying);
    // Slid over by a tap and refused: back on the rack, drawn on the rack's layer again.
    game.Tap(game.ScreenPointOf("Cup"));
    // Waits for isBuying as well as the offer, because the container still has to get back to the
    // rack after the refusal.
    ASSERT_TRUE(game.RunUntil([&] { return customer.offers == 2 && !customers().isBuying; }, 2));
    game.Step(2);
    EXPECT_EQ(rack()
                  .iceCreamContainer()
                  ->GetComponent<IceCreamContainer_DraggableObject>()
                  ->GetSpritesLayer(),
              1);
    // A tap while the customer is still walking in does nothing; once there, it slides the
    // container over.
    customer.accepts = true;
    customer.isMove = true;
    game.Tap(game.ScreenPointOf("Cup"));
    // Time enough for a wrongly started slide to show up; the count must stay at 2 and the buying
    // lock must stay free.
    game.RunFor(0.6f);
    EXPECT_EQ(customer.offers, 2);
    EXPECT_FALSE(customers().isBuying);
    customer.isMove = false;
    game.Tap(game.ScreenPointOf("Cup"));
    // The third offer follows one refused drag and one refused tap, and is the first to be
    // accepted. The customer then holds the container and the order is gone.
    ASSERT_TRUE(game.RunUntil([&] { return customer.offers == 3; }, 2));
    EXPECT_TRUE(customer.iceCream);
    EXPECT_FALSE(customers().craftOrderData);
    EXPECT_FALSE(customers().isBuying);
}


// Every scoop's drawing order and scale in each container: each above the one below, except
// that in a cup or pint the second is drawn over the third; cup scoops are smaller.
struct ScoopLookCase {
    const char* container;
    // Listed from the bottom scoop up. The length must match the number of flavours the test
    // scoops, as it is compared with the rack's list before indexing.
    std::vector<int> orders;  // scoops 1 to 5
    float scale;
};
void PrintTo(const ScoopLookCase& c, std::ostream* os) { *os << c.container; }

class ScoopLooks : public MakingTable, public ::testing::WithParamInterface<ScoopLookCase> {};

TEST_P(ScoopLooks, OrderAndScaleOfEveryScoop) {
    const ScoopLookCase& c = GetParam();
    PutOnRack(c.container);
    const char* flavours[] = {"Straw", "Mint", "Choco", "Vanilla", "Mango"};
    for (const char* f : flavours) Scoop(f);
    ASSERT_EQ(rack().iceCreamObject_List.size(), c.orders.size());
    for (std::size_t i = 0; i < c.orders.size(); ++i) {
        const engine::GameObject& scoop = *rack().iceCreamObject_List[i];
        // The index printed on failure counts from zero, so 1 means the second scoop.
        EXPECT_EQ(scoop.GetComponent<engine::SpriteRenderer>()->sortingOrder, c.orders[i]) << i;
        EXPECT_FLOAT_EQ(scoop.transform().localScale().x, c.scale) << i;
    }
}

// The cone follows 4 + 30 * i without exception: 4, 34, 64, 94, 124. Cup and pint swap the values
// at i = 1 and i = 2, and only the cup shrinks its scoops.
INSTANTIATE_TEST_SUITE_P(Containers, ScoopLooks,
                         ::testing::Values(ScoopLookCase{"Corn", {4, 34, 64, 94, 124}, 1.0f},
                                           ScoopLookCase{"Cup", {4, 64, 34, 94, 124}, 0.78f},
                                           ScoopLookCase{"Pint", {4, 64, 34, 94, 124}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.container); });

}  // namespace
}  // namespace making_test
