// The craft popup: the main rack's ice cream in close-up, scooped with the big tools, and back.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/CraftPopup.h"
#include "game/making/MakingFixture.h"
#include "input/InputManager.h"
#include "making/IceCreamContainer.h"
#include "making/IceCream_InteractionObject.h"
#include "making/Main_IceCreamObject.h"
#include "making/PopupTools.h"

namespace making_test {
namespace {

// Where the tests leave the pictures they took: the build's screenshot folder when set.
inline std::string Shots() {
    // Callers append a bare file name, so the slash is added here; TempDir() already ends in one.
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    return folder ? std::string(folder) + "/" : ::testing::TempDir();
}

using Popup = MakingTable;
using PopupTool = PopupIceCreamTool_Object::ToolState;

// The tag lookup is dereferenced unchecked, so call this only while the popup is open. The rack
// belongs to that opening: fetch it again after a close instead of keeping the reference.
IceCreamRackObject& PopupRack(engine::testing::Driver& game) {
    return *game.FindWithTag("PopupCraftRack").GetComponent<IceCreamRackObject>();
}

TEST_F(Popup, WhatIsMadeInThePopupIsOnTheMainRackAfterTheClose) {
    PutOnRack("Cup");
    Scoop("Straw");
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    IceCreamRackObject& popupRack = PopupRack(game);
    ASSERT_TRUE(popupRack.iceCreamContainer());
    EXPECT_EQ(popupRack.currentContainerName, "Cup");
    ASSERT_EQ(popupRack.iceCreamObject_List.size(), 1u);
    // The scoop carried over from the main rack has to sit on the same layer that takes the input
    // while the popup is open, here "UI".
    EXPECT_EQ(popupRack.iceCreamObject_List[0]->layer(), engine::NameToLayer("UI"));
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "UI");
    // There is one current order, and it follows the rack being worked on: the popup's rack while
    // it is open, the main rack again after the close.
    EXPECT_EQ(customers().craftOrderData, popupRack.GetOrderData());

    // The shop behind it takes no touches.
    game.Tap(at("Tub_Mint"));
    game.Step(3);
    // The tap on the mint tub would have set the shop's scoop going; still None after three frames
    // means the tap did not get through.
    EXPECT_EQ(scoop().state, ToolState::None);

    // One full cycle of a popup tool: choose the flavour, tap the tool (ScoopIdle to
    // ScoopUpState), tap the large tub and wait for ScoopDownState, then tap the tool again to
    // drop the scoop and return to ScoopIdle.
    auto& tool = game.Find<PopupIceCreamTool_Object>("PopupScoop");
    game.Tap(at("Popup_Mint"));
    game.Tap(at("PopupPaddle"));  // a cup is not the paddle's
    EXPECT_EQ(game.Find<PopupIceCreamTool_Object>("PopupPaddle").toolState, PopupTool::ScoopIdle);
    game.Tap(at("PopupScoop"));
    EXPECT_EQ(tool.toolState, PopupTool::ScoopUpState);
    game.Tap(at("MainIceCream"));
    game.Step(2);
    // Has to hold before the next tap, or that tap would not land during the scoop-up and would
    // prove nothing.
    ASSERT_TRUE(tool.IsRunning());
    game.Tap(at("PopupScoop"));  // ignored while the scoop-up plays
    ASSERT_TRUE(game.RunUntil([&] { return tool.toolState == PopupTool::ScoopDownState; }, 2));
    // The loaded scoop is only a sprite on the tool at this point; the sprite is cleared again
    // once the scoop has been dropped.
    EXPECT_TRUE(tool.scoopIceCreamRenderer->sprite);
    game.Tap(at("PopupScoop"));
    // Waits for both the idle state and the end of the running routine, so the checks below do not
    // look at a drop that is half finished.
    ASSERT_TRUE(game.RunUntil(
        [&] { return tool.toolState == PopupTool::ScoopIdle && !tool.IsRunning(); }, 2));
    EXPECT_FALSE(tool.scoopIceCreamRenderer->sprite);
    // Straw came in with the container and Mint was added here, so the record continues the main
    // rack's order and does not start a new one.
    EXPECT_EQ(popupRack.GetOrderData()->iceCreamList, (std::vector<std::string>{"Straw", "Mint"}));
    for (const auto& s : popupRack.iceCreamObject_List) EXPECT_TRUE(s->activeSelf());

    game.Tap(at("Close"));
    game.Step(2);
    EXPECT_EQ(engine::GameObject::Find("CraftPopup"), nullptr);
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "Default");
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Straw", "Mint"}));
    EXPECT_EQ(customers().craftOrderData, rack().GetOrderData());
    ASSERT_EQ(rack().iceCreamObject_List.size(), 2u);
    // The scoops come back from the popup's "UI" layer to "Default", the layer the input has just
    // been returned to.
    for (const auto& s : rack().iceCreamObject_List) {
        EXPECT_TRUE(s->activeSelf());
        EXPECT_EQ(s->layer(), engine::NameToLayer("Default"));
    }
    // The shop takes touches again.
    Scoop("Choco");
    EXPECT_EQ(recorded().size(), 3u);
}

// A child sees which tool to use: the tool that cannot serve the container shakes "no" when
// tapped, the picked-up one glows until its scoop is in the container.
struct ToolCase {
    // right and wrong are object names, used for both the taps and the component lookups;
    // container also names the test instance and the screenshot.
    const char *container, *right, *wrong;
};
// GoogleTest finds this by argument-dependent lookup and shows the container's name in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.container; }
class PopupTools : public Popup, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PopupTools, TheWrongToolShakesNoAndThePickedToolGlows) {
    {
        const ToolCase& c = GetParam();
        PutOnRack(c.container);
        game.Tap(at("OpenCraftPopup"));
        game.Step(2);
        auto& right = game.Find<PopupIceCreamTool_Object>(c.right);
        auto& wrong = game.Find<PopupIceCreamTool_Object>(c.wrong);
        EXPECT_FALSE(right.glow->activeSelf());

        game.Tap(at(c.wrong));
        EXPECT_EQ(wrong.animator->GetCurrentAnimatorStateInfo(0).name, "Refuse");
        // The shake turns the "Body" child, so the rotation is read there and not on the tool's
        // own transform.
        const engine::Transform& body = *wrong.transform().Find("Body");
        // Keeps the largest swing to either side over six frames, 0.1 s at 60 frames a second. A
        // single sample could catch the body as it passes through zero.
        float turned = 0;
        for (int frame = 0; frame < 6; ++frame) {
            game.Step();
            turned = std::max(turned, std::abs(body.localRotation()));
        }
        EXPECT_GT(turned, 3.0f) << "a visible shake within a tenth of a second";
        EXPECT_EQ(wrong.toolState, PopupTool::ScoopIdle);
        // Half a second is enough for the refusal to play out. The body must then stand at exactly
        // zero, so that repeated refusals cannot leave it tilted.
        game.RunFor(0.5f);
        EXPECT_EQ(wrong.animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
        EXPECT_FLOAT_EQ(body.localRotation(), 0);
        EXPECT_FALSE(wrong.glow->activeSelf());

        game.Tap(at("Popup_Mint"));
        game.Tap(at(c.right));
        EXPECT_TRUE(right.glow->activeSelf());
        // Taken for people to look at, for example popup_glow_Cup.png; nothing here compares the
        // picture.
        game.Screenshot(Shots() + "popup_glow_" + c.container + ".png");
        game.Tap(at("MainIceCream"));
        ASSERT_TRUE(game.RunUntil([&] { return right.toolState == PopupTool::ScoopDownState; }, 2));
        EXPECT_TRUE(right.glow->activeSelf()) << "the scoop is still on it";
        game.Tap(at(c.right));
        ASSERT_TRUE(game.RunUntil(
            [&] { return right.toolState == PopupTool::ScoopIdle && !right.IsRunning(); }, 2));
        // The glow covers both ScoopUpState and ScoopDownState and goes out only with the drop,
        // which is why it is checked three times along the cycle.
        EXPECT_FALSE(right.glow->activeSelf());
    }
}

// The two rows swap the right and the wrong tool, so each tool is seen both serving and refusing.
// The container becomes the instance name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Containers, PopupTools,
                         ::testing::Values(ToolCase{"Cup", "PopupScoop", "PopupPaddle"},
                                           ToolCase{"Pint", "PopupPaddle", "PopupScoop"}),
                         [](const auto& info) { return std::string(info.param.container); });

TEST_F(Popup, APintTakesThePaddleAndOpeningTwiceLeavesOneContainer) {
    PutOnRack("Pint");
    for (int open = 0; open < 2; ++open) {
        game.Tap(at("OpenCraftPopup"));
        game.Step(2);
        // Only the first opening uses the tools. It is closed with the paddle still in
        // ScoopUpState, so the second opening can show that this state was not carried over.
        if (open == 0) {
            game.Tap(at("PopupScoop"));
            EXPECT_EQ(game.Find<PopupIceCreamTool_Object>("PopupScoop").toolState,
                      PopupTool::ScoopIdle);
            game.Tap(at("PopupPaddle"));
            EXPECT_EQ(game.Find<PopupIceCreamTool_Object>("PopupPaddle").toolState,
                      PopupTool::ScoopUpState);
            EXPECT_TRUE(game.Find<PopupIceCreamTool_Object>("PopupPaddle").shakeObject->enabled());
        } else {
            // Each opening starts the tools afresh.
            EXPECT_EQ(game.Find<PopupIceCreamTool_Object>("PopupPaddle").toolState,
                      PopupTool::ScoopIdle);
        }
        game.Tap(at("Close"));
        game.Step(2);
    }
    // Counts the containers directly under the popup's rack on a third opening. If each opening
    // left its container behind, the count would be 3 and not 1.
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    int containers = 0;
    for (const auto& c : game.Find("PopupCraftRack").children())
        if (c->GetComponent<IceCreamContainer_DraggableObject>()) ++containers;
    EXPECT_EQ(containers, 1);
}

TEST_F(Popup, WithNothingOnTheRackItShowsNoContainerButTakesTheTouches) {
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    // The popup's rack exists even when the main rack is empty; only its container is null, so
    // code using the rack must allow for that.
    EXPECT_FALSE(PopupRack(game).iceCreamContainer());
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "UI");
    game.Tap(at("Close"));
    game.Step(2);
    // Opening and closing with nothing to carry must not leave an order behind.
    EXPECT_FALSE(customers().craftOrderData);
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "Default");
}


// The popup button is refused while the shop works: a scoop on its way, a container flying
// to the rack, a topping falling. Whatever was under way lands on the main rack, once.
struct BusyCase {
    // Names the test instance and also selects the set-up in the test body, so renaming a case
    // means changing the comparison there too.
    const char* name;
    const char* tapped;  // what starts the work
    // The flavours on record once all work has ended, not only those added by the tap.
    std::vector<std::string> landed;
};
void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

class PopupWhileBusy : public MakingTable, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(PopupWhileBusy, TheButtonIsRefusedAndNothingIsLost) {
    const BusyCase& c = GetParam();
    // The flying container needs an empty rack to fly to; the other cases need a cone with scoops
    // on it. The std::string makes this compare text and not pointers.
    if (std::string(c.name) != "AContainerFlies") {
        PutOnRack("Corn");
        Scoop("Straw");
        Scoop("Mint");
    }
    game.Tap(at(c.tapped));
    game.Step(2);
    // Without work under way the button would rightly open the popup, and the refusal below would
    // not be tested.
    ASSERT_TRUE(customers().IsWorking());
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    EXPECT_EQ(engine::GameObject::Find("CraftPopup"), nullptr);
    ASSERT_TRUE(ToolsAtRest());
    // Record and scoop objects are checked separately, so a scoop lost or doubled in either one
    // shows. With Tub_Choco two scoops become three; a topping leaves the record at two.
    EXPECT_EQ(recorded(), c.landed);
    EXPECT_EQ(rack().iceCreamObject_List.size(), c.landed.size());
    // At rest, it opens.
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    EXPECT_NE(engine::GameObject::Find("CraftPopup"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupWhileBusy,
    ::testing::Values(
        BusyCase{"AScoopIsOnItsWay", "Tub_Choco", {"Straw", "Mint", "Choco"}},
        BusyCase{"AContainerFlies", "Shelf_Cup", {}},
        BusyCase{"AToppingFalls", "CandyDispenser", {"Straw", "Mint"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts every direct child, so it is right only as long as nothing but toppings is parented to a
// scoop.
int Toppings(const engine::GameObject& scoop) { return scoop.transform().childCount(); }

// Candies and syrup on the scoops go into the popup with them and come back out.
TEST_F(Popup, ARoundTripKeepsTheToppings) {
    PutOnRack("Cup");
    Scoop("Straw");
    game.Tap(at("CandyDispenser"));
    // The candy must land while Straw is the only scoop. Mint is added afterwards and gets the
    // syrup, which leaves one topping on each.
    ASSERT_TRUE(ToolsAtRest());
    Scoop("Mint");
    // The syrup is tapped 2.5 world units above the dispenser's position, so the point is worked
    // out in world space and then turned into screen coordinates.
    const engine::Vec2 syrup = engine::Camera::main()
                                   ->WorldToScreenPoint(game.Find("SyrupDispenser").transform().position() +
                                                        engine::Vec3{0, 2.5f, 0})
                                   .xy();
    game.Tap(syrup);
    ASSERT_TRUE(ToolsAtRest());
    ASSERT_EQ(Toppings(*rack().iceCreamObject_List[0]), 1);
    ASSERT_EQ(Toppings(*rack().iceCreamObject_List[1]), 1);

    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    IceCreamRackObject& popupRack = PopupRack(game);
    ASSERT_EQ(popupRack.iceCreamObject_List.size(), 2u);
    EXPECT_EQ(Toppings(*popupRack.iceCreamObject_List[0]), 1);
    EXPECT_EQ(Toppings(*popupRack.iceCreamObject_List[1]), 1);
    game.Tap(at("Close"));
    game.Step(2);
    // Gives a topping that would vanish shortly after the close the time to do so before the
    // counting.
    game.RunFor(0.5f);
    ASSERT_EQ(rack().iceCreamObject_List.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const engine::GameObject& scoop = *rack().iceCreamObject_List[static_cast<std::size_t>(i)];
        ASSERT_EQ(Toppings(scoop), 1) << i;
        const auto* look =
            scoop.transform().GetChild(0)->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        EXPECT_TRUE(look->enabled()) << i;
        // Strictly greater, because with equal orders the sorting order alone would not put the
        // topping in front.
        EXPECT_GT(look->sortingOrder, scoop.GetComponent<engine::SpriteRenderer>()->sortingOrder)
            << "drawn over its scoop";
    }
}

// Before any flavour button is tapped, the large tub scoops the flavour it shows.
TEST_F(Popup, TheLargeTubScoopsTheFlavourItShows) {
    PutOnRack("Cup");
    Scoop("Mint");
    game.Tap(at("OpenCraftPopup"));
    game.Step(2);
    // The flavour whose button shows the tub's picture.
    std::string shown;
    // Finds the flavour by its picture instead of naming it: the button with the tub's sprite
    // gives the name through the interaction object beside it. The test therefore survives a
    // change of the starting flavour.
    const auto& tubPicture = game.Find<Main_IceCreamObject>("MainIceCream").IceCreamRenderer->sprite;
    for (const auto& child : game.Find("CraftPopup").children())
        if (auto* button = child->GetComponent<PopupIceCream_TouchObject>())
            if (button->iceCreamRenderer->sprite == tubPicture)
                shown = child->GetComponent<IceCream_InteractionObject>()->GetIceCreamData()->sName;
    ASSERT_FALSE(shown.empty());
    auto& tool = game.Find<PopupIceCreamTool_Object>("PopupScoop");
    // No flavour button is tapped first, so the tool has only the tub's own flavour to take.
    game.Tap(at("PopupScoop"));
    game.Tap(at("MainIceCream"));
    ASSERT_TRUE(game.RunUntil([&] { return tool.toolState == PopupTool::ScoopDownState; }, 2));
    game.Tap(at("PopupScoop"));
    ASSERT_TRUE(game.RunUntil(
        [&] { return tool.toolState == PopupTool::ScoopIdle && !tool.IsRunning(); }, 2));
    const auto& record = PopupRack(game).GetOrderData()->iceCreamList;
    // Mint from the main rack is entry 0 and the tub's scoop entry 1; the size is asserted first
    // because the next line indexes the record.
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1], shown);
}

}  // namespace
}  // namespace making_test
