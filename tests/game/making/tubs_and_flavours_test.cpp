// The twelve tubs: their flavours, sprites, dents and flashes; and the rack's own rules.
#include "data/DataManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/making/MakingFixture.h"
#include "making/IceCream_InteractionObject.h"
#include "making/Tubs.h"

namespace making_test {
namespace {

using Tubs = MakingTable;

// The order counts: position i is compared with the flavour's own index, and the entries from 8 on
// (Cherry to Rainbow) are the ones expected to be special.
const char* kFlavours[] = {"Straw",   "Mango",  "Mint",   "Choco", "GreenTea", "Sherbet",
                           "Vanilla", "Cheese", "Cherry", "Jew",   "Spicy",    "Rainbow"};

// The tub must have a Surface child that carries the component, because both lookups are
// dereferenced without a check.
IceCream_InteractionObject& FlavourOf(engine::testing::Driver& game, const std::string& key) {
    return *game.Find("Tub_" + key)
                .transform()
                .Find("Surface")
                ->GetComponent<IceCream_InteractionObject>();
}

TEST_F(Tubs, EachTubHoldsItsFlavourAndItsThreeSprites) {
    const auto& sprites = TaviSingleton::FindInstance<DataManager>()->spriteDic();
    for (int i = 0; i < 12; ++i) {
        const std::string key = kFlavours[i];
        auto& flavour = FlavourOf(game, key);
        ASSERT_TRUE(flavour.GetIceCreamData()) << key;
        EXPECT_EQ(flavour.GetIceCreamData()->sName, key);
        EXPECT_EQ(flavour.GetIceCreamData()->index, i);
        EXPECT_EQ(flavour.GetIceCreamData()->isSpecial, i >= 8) << key;
        // Index 2 is the last of the three sprites; one step past either end must give an empty
        // sprite instead of reading outside the array.
        EXPECT_EQ(flavour.GetSprite(2), sprites.at(key)[2]) << key;
        EXPECT_FALSE(flavour.GetSprite(3)) << key;
        EXPECT_FALSE(flavour.GetSprite(-1)) << key;
    }
}

TEST_F(Tubs, AScoopLeavesADentThatFadesAndASecondOneRestartsIt) {
    PutOnRack("Cup");
    auto* hole = FlavourOf(game, "Cheese").GetIceCreamHole();
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->enabled());
    // The tapped tub's surface flashes.
    auto* surface =
        game.Find("Tub_Cheese").transform().Find("Surface")->GetComponent<engine::SpriteRenderer>();
    // Tapped directly so that the flash can be looked at four steps in, while red is still below
    // 1.
    game.Tap(at("Tub_Cheese"));
    game.Step(4);
    EXPECT_LT(surface->color.r, 0.99f);
    ASSERT_TRUE(ToolsAtRest());
    EXPECT_FLOAT_EQ(surface->color.r, 1.0f);
    EXPECT_TRUE(hole->enabled());
    game.RunFor(3);
    // Kept as the mark to beat: the second scoop restarts the fade only if the alpha rises above
    // this value again.
    const float faded = hole->color.a;
    EXPECT_LT(faded, 0.8f);
    Scoop("Cheese");  // within the seven seconds
    EXPECT_GT(hole->color.a, faded);
    // The seven seconds now count from the second scoop, and the extra half second leaves room for
    // the end of the fade.
    game.RunFor(7.5f);
    EXPECT_FALSE(hole->enabled());
}

TEST_F(Tubs, ATubWithoutADentStillServes) {
    // Only the dent behaviour goes; the Surface and its flavour stay, so the tub can still be
    // scooped from.
    engine::Destroy(
        game.Find("Tub_Mint").transform().Find("Surface")->GetComponent<IceCreamHole_Object>());
    game.Step(2);
    PutOnRack("Corn");
    Scoop("Mint");
    EXPECT_EQ(recorded(), std::vector<std::string>{"Mint"});
}

TEST_F(Tubs, ATapWithNothingOnTheRackSendsNoTool) {
    game.Tap(at("Tub_Straw"));
    game.Step(5);
    EXPECT_EQ(scoop().state, ToolState::None);
    EXPECT_EQ(paddle().state, ToolState::None);
    EXPECT_FALSE(customers().IsWorking());
}

TEST_F(Tubs, TheRackRefusesWhatItCannotHold) {
    auto strawberry = FlavourOf(game, "Straw").GetIceCreamData();
    EXPECT_EQ(rack().AddIceCream(strawberry, ""), nullptr);  // no container
    PutOnRack("Pint");
    // The same spoon is offered twice, before the first scoop and after three accepted spoons, so
    // each refusal comes from the state of the rack and not from the spoon.
    auto* spoon = engine::GameObject::Create("Loose spoon");
    EXPECT_FALSE(rack().AddSpoon(spoon));  // no scoop yet
    Scoop("Straw");
    for (int m = 0; m < 3; ++m) EXPECT_TRUE(rack().AddSpoon(engine::GameObject::Create("Spoon")));
    EXPECT_FALSE(rack().AddSpoon(spoon));
    // Neither refused spoon may show up in the order's count.
    EXPECT_EQ(customers().craftOrderData->spoonCount, 3);
}

TEST_F(Tubs, CopyingARackLeavesExactlyTheSourcesScoops) {
    PutOnRack("Cup");
    for (const char* f : {"Straw", "Mango", "Mint"}) Scoop(f);
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    auto& popupRack = *game.FindWithTag("PopupCraftRack").GetComponent<IceCreamRackObject>();
    // The popup must start with three scoops, otherwise the shorter copy below would have nothing
    // to remove.
    ASSERT_EQ(popupRack.iceCreamObject_List.size(), 3u);
    // Two scoops copied over three.
    rack().iceCreamData_List.resize(2);
    popupRack.PastIceCream(rack(), "UI");
    game.Step(2);
    EXPECT_EQ(popupRack.GetOrderData()->iceCreamList, (std::vector<std::string>{"Straw", "Mango"}));
    int shown = 0;
    // Counts what is really drawn, since the order data could be right while the sprite of the
    // dropped Mint was still there.
    for (const auto& c : popupRack.iceCreamContainer()->children())
        shown +=
            c->GetComponent<engine::SpriteRenderer>() && c->activeSelf() && c->name() != "Front";
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace making_test
