// Spoons by tap and by drag, and the three toppings, on the making test table.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/making/MakingFixture.h"
#include "making/IceCreamContainer.h"
#include "making/Toppings.h"

namespace making_test {
namespace {

using Finishing = MakingTable;

// Gives plain pointers that do not keep the spoons alive; use them before anything can remove a
// spoon from the rack.
std::vector<engine::GameObject*> Spoons(IceCreamRackObject& rack) {
    std::vector<engine::GameObject*> out;
    for (const auto& s : rack.spoonObject_List) out.push_back(s.get());
    return out;
}

// Checks that a spoon needs at least one scoop in the cup, that three spoons take successive
// slots, and that the count and the spoon objects agree once a fourth has been refused.
TEST_F(Finishing, SpoonsByTapSlideIntoTheirSlotsUpToThree) {
    PutOnRack("Cup");
    game.Tap(at("SpoonHolder"));  // no scoop yet: nothing
    game.RunFor(0.7f);
    EXPECT_EQ(customers().craftOrderData->spoonCount, 0);
    Scoop("Mint");
    const engine::Vec3 cup = rack().iceCreamContainer()->transform().position();
    for (int m = 0; m < 3; ++m) {
        game.Tap(at("SpoonHolder"));
        // Placed 0.3 above its slot, it slides down in half a second.
        engine::GameObject* flying = nullptr;
        // Runs through to the last child, which is the spoon just added. A spoon that has landed
        // hangs under the container, so it is not met here again; with no child at all the pointer
        // stays null and the assertion below stops the test.
        for (const auto& c : game.Find("SpoonHolder").children()) flying = c.get();
        ASSERT_NE(flying, nullptr) << m;
        const InGamePosData table;
        // The slot table gives offsets from the container, so the container's position is added to
        // get the world position to compare with.
        const engine::Vec2 slot =
            cup.xy() + const_cast<InGamePosData&>(table).GetSpoon_LocalPos("Cup", m);
        // The tolerance is wider here than at the end of the slide, because the spoon may already
        // have moved a little when it is measured.
        EXPECT_NEAR(flying->transform().position().y, slot.y + 0.3f, 0.05f);
        game.RunFor(0.6f);
        EXPECT_EQ(customers().craftOrderData->spoonCount, m + 1);
        EXPECT_NEAR(flying->transform().position().y, slot.y, 0.02f);
        // On landing the spoon moves from the holder to the container, and so travels with it when
        // it is picked up or sold.
        EXPECT_EQ(flying->transform().parent(), &rack().iceCreamContainer()->transform());
    }
    game.Tap(at("SpoonHolder"));  // a fourth is refused
    game.RunFor(0.7f);
    EXPECT_EQ(customers().craftOrderData->spoonCount, 3);
    ASSERT_EQ(Spoons(rack()).size(), 3u);
    std::vector<int> orders;
    for (auto* s : Spoons(rack()))
        orders.push_back(s->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder);
    // Slot m is drawn at 5 + 30 * m, giving 5, 35 and 65.
    EXPECT_EQ(orders, (std::vector<int>{5, 35, 65}));
}

// A drag that misses must leave neither a count nor a spoon object behind. A drag that ends on the
// rack adds both, without the slide a tap needs.
TEST_F(Finishing, ASpoonByDragJoinsOnTheRackAndIsGoneElsewhere) {
    PutOnRack("Pint");
    game.Tap(at("Tub_Choco"));
    ASSERT_TRUE(ToolsAtRest());
    game.Drag(at("SpoonHolder"), at("SpoonHolder") + engine::Vec2{0, 200}, 12);  // missed
    game.Step(2);
    EXPECT_EQ(customers().craftOrderData->spoonCount, 0);
    EXPECT_EQ(engine::GameObject::Find("Spoon"), nullptr);
    game.Drag(at("SpoonHolder"), rackPoint(), 12);
    game.Step(2);
    EXPECT_EQ(customers().craftOrderData->spoonCount, 1);
    ASSERT_EQ(Spoons(rack()).size(), 1u);
    // Its picture follows the pint's layer two levels up.
    auto* look = Spoons(rack())[0]->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayerName, "Upside_Object");
}

// The two renderers are fetched once and kept through the whole gesture, which shows that the same
// pictures change layer and are not made anew.
TEST_F(Finishing, ScoopsAndSpoonsFollowTheContainerUpAndBack) {
    PutOnRack("Cup");
    Scoop("Straw");
    game.Drag(at("SpoonHolder"), rackPoint(), 12);
    game.Step(2);
    ASSERT_EQ(Spoons(rack()).size(), 1u);
    auto* spoonLook = Spoons(rack())[0]->GetComponentInChildren<engine::SpriteRenderer>();
    auto* scoopLook = rack().iceCreamObject_List[0]->GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 cup = game.ScreenPointOf("Cup");
    game.FingerDown(cup);
    game.Step(1);
    // A move of 40 each way is enough to lift the container; its contents must then go to the UI
    // layer with it, or they would be drawn behind it.
    game.FingerMove(cup + engine::Vec2{40, 40});
    game.Step(3);
    EXPECT_EQ(scoopLook->sortingLayerName, "UI");
    EXPECT_EQ(spoonLook->sortingLayerName, "UI");
    // Released close to the rack and away from a customer, so the container returns and its
    // contents drop back to their resting layer.
    game.FingerUp(cup + engine::Vec2{40, 40});
    game.Step(3);
    EXPECT_EQ(scoopLook->sortingLayerName, "Upside_Object");
    EXPECT_EQ(spoonLook->sortingLayerName, "Upside_Object");
}

struct ToppingCase {
    const char* dispenser;
    // Multiplied into the expected sorting order, so the sign decides whether later toppings go
    // further forward or further back.
    int side;  // +1 above the scoop, -1 behind it
    float up;  // where to touch it, above its origin
};
void PrintTo(const ToppingCase& c, std::ostream* os) { *os << c.dispenser; }

class Toppings : public MakingTable, public ::testing::WithParamInterface<ToppingCase> {};

// Runs once per dispenser. Three taps on the upper of two scoops must each add one child to it,
// with sorting orders moving away from the scoop's own, while the recorded order stays as it was.
TEST_P(Toppings, EachTapAddsOneToTheTopScoopInItsOrder) {
    const ToppingCase& c = GetParam();
    const engine::Vec3 origin = game.Find(c.dispenser).transform().position();
    const engine::Vec2 touch =
        engine::Camera::main()->WorldToScreenPoint(origin + engine::Vec3{0, c.up, 0}).xy();
    // Nothing on the rack: refused, no lock taken.
    game.Tap(touch);
    game.Step(2);
    // A refused tap must leave the lock free, or the scoops made next could not start.
    EXPECT_FALSE(customers().isTopping);
    PutOnRack("Corn");
    Scoop("Vanilla");
    Scoop("Cherry");
    // The reference stays good because no scoop is added or removed in the rest of the test.
    engine::GameObject& top = *rack().iceCreamObject_List.back();
    const int scoopOrder = top.GetComponent<engine::SpriteRenderer>()->sortingOrder;
    const engine::Vec3 bottleHome = game.Find(c.dispenser).transform().position();
    for (int n = 0; n < 3; ++n) {
        game.Tap(touch);
        game.Step(2);
        // The lock is seen taken before its release is awaited. Without this check, a tap that did
        // nothing would pass the wait at once.
        EXPECT_TRUE(customers().isTopping);
        ASSERT_TRUE(game.RunUntil([&] { return !customers().isTopping; }, 2));
        // Must hold before child n is fetched below, so a missing topping ends the test here and
        // is not dereferenced.
        ASSERT_EQ(top.transform().childCount(), n + 1);
        auto* look =
            top.transform().GetChild(n)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
        // With a scoop at order s, side 1 gives s + 1, s + 2, s + 3, and side -1 gives s - 1, s -
        // 2, s - 3.
        EXPECT_EQ(look->sortingOrder, scoopOrder + c.side * (n + 1)) << n;
    }
    // The dispenser moves for the tap, so it must be back on its spot afterwards, or the next tap
    // at the same point could miss it.
    EXPECT_EQ(game.Find(c.dispenser).transform().position().x, bottleHome.x);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Vanilla", "Cherry"}));  // not recorded
}

INSTANTIATE_TEST_SUITE_P(Kinds, Toppings,
                         ::testing::Values(ToppingCase{"CandyDispenser", 1, 0},
                                           ToppingCase{"StickDispenser", -1, 0},
                                           ToppingCase{"SyrupDispenser", 1, 2.5f}));

// The look depends on how many candies the scoop already has: the first three take sprites 0, 1
// and 2, and the fourth repeats 2. A new scoop begins at 0 again.
TEST_F(Finishing, CandiesStepThroughTheirLooksAndStartAgainOnANewScoop) {
    PutOnRack("Corn");
    Scoop("Mango");
    auto& candy = game.Find<CandyProperty>("CandyDispenser");
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    for (int n = 0; n < 4; ++n) {
        game.Tap(at("CandyDispenser"));
        ASSERT_TRUE(game.RunUntil([&] { return !customers().isTopping; }, 2));
        shown.push_back(rack()
                            .iceCreamObject_List.back()
                            ->transform()
                            .GetChild(n)
                            ->GetChild(0)
                            ->GetComponent<engine::SpriteRenderer>()
                            ->sprite);
    }
    EXPECT_EQ(shown, (std::vector{candy.sprites[0], candy.sprites[1], candy.sprites[2],
                                  candy.sprites[2]}));
    Scoop("Mint");
    game.Tap(at("CandyDispenser"));
    ASSERT_TRUE(game.RunUntil([&] { return !customers().isTopping; }, 2));
    EXPECT_EQ(rack()
                  .iceCreamObject_List.back()
                  ->transform()
                  .GetChild(0)
                  ->GetChild(0)
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sprite,
              candy.sprites[0]);
}

TEST_F(Finishing, SticksOnSuccessiveScoopsStartOnTheTwoFirstLooksInTurn) {
    PutOnRack("Corn");
    auto& stick = game.Find<StickProperty>("StickDispenser");
    // Copied before the taps, so the comparison does not depend on the dispenser's list staying as
    // it is.
    const auto first = stick.sprites[0], second = stick.sprites[1];
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    for (const char* f : {"Straw", "Mint"}) {
        Scoop(f);
        game.Tap(at("StickDispenser"));
        ASSERT_TRUE(game.RunUntil([&] { return !customers().isTopping; }, 2));
        shown.push_back(rack()
                            .iceCreamObject_List.back()
                            ->transform()
                            .GetChild(0)
                            ->GetChild(0)
                            ->GetComponent<engine::SpriteRenderer>()
                            ->sprite);
    }
    // The first scoop's stick shows sprite 1 and the next scoop's shows sprite 0, so the turn
    // passes from scoop to scoop and starts with the second look.
    EXPECT_EQ(shown, (std::vector{second, first}));
}

// One scoop holds at most 20 toppings. Adding the twenty-first removes the first, so the child
// count stays at the limit.
TEST_F(Finishing, TheTwentyFirstToppingPushesOutTheOldest) {
    PutOnRack("Corn");
    Scoop("Choco");
    engine::GameObject& top = *rack().iceCreamObject_List.back();
    engine::Ref<engine::GameObject> oldest;
    for (int n = 0; n < 21; ++n) {
        game.Tap(at("CandyDispenser"));
        ASSERT_TRUE(game.RunUntil([&] { return !customers().isTopping; }, 2));
        // Held as a Ref, which turns false when the topping is destroyed, so its removal can be
        // checked without touching a dead object.
        if (n == 0) oldest = &top.transform().GetChild(0)->gameObject();
    }
    // Lets the removal finish before the children are counted: 21 were added and one is gone,
    // which leaves 20.
    game.Step(2);
    EXPECT_FALSE(oldest);
    EXPECT_EQ(top.transform().childCount(), 20);
}

TEST_F(Finishing, NothingElseStartsWhileAScoopIsBeingMade) {
    PutOnRack("Cup");
    Scoop("Straw");
    game.Tap(at("Tub_Mango"));
    game.Step(5);
    // Makes sure the scoop is really under way; otherwise the taps below would be allowed and the
    // test would prove nothing.
    ASSERT_TRUE(customers().isScooping);
    game.Tap(at("CandyDispenser"));
    game.Tap(at("SpoonHolder"));
    game.Tap(game.ScreenPointOf("Cup"));
    game.Step(2);
    EXPECT_FALSE(customers().isTopping);
    // Waits until the Mango scoop is finished before looking, so an action that was merely put off
    // and not refused would show up too.
    ASSERT_TRUE(ToolsAtRest());
    EXPECT_EQ(rack().iceCreamObject_List[0]->transform().childCount(), 0);
    EXPECT_EQ(customers().craftOrderData->spoonCount, 0);
    EXPECT_EQ(customers().craftOrderData->container, "Cup");
}

}  // namespace
}  // namespace making_test
