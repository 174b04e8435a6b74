// The craft popup: the main rack's ice cream in close-up, scooped with the big tools, and back.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Layers.h"
#include "frontend/CraftPopup.h"
#include "game/making/MakingFixture.h"
#include "input/InputManager.h"
#include "making/IceCreamContainer.h"
#include "making/PopupTools.h"

namespace making_test {
namespace {

// Where the tests leave the pictures they took: the build's screenshot folder when set.
inline std::string Shots() {
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    return folder ? std::string(folder) + "/" : ::testing::TempDir();
}

using Popup = MakingTable;
using PopupTool = PopupIceCreamTool_Object::ToolState;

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
    EXPECT_EQ(popupRack.iceCreamObject_List[0]->layer(), engine::NameToLayer("UI"));
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "UI");
    EXPECT_EQ(customers().craftOrderData, popupRack.GetOrderData());

    // The shop behind it takes no touches.
    game.Tap(at("Tub_Mint"));
    game.Step(3);
    EXPECT_EQ(scoop().state, ToolState::None);

    auto& tool = game.Find<PopupIceCreamTool_Object>("PopupScoop");
    game.Tap(at("Popup_Mint"));
    game.Tap(at("PopupPaddle"));  // a cup is not the paddle's
    EXPECT_EQ(game.Find<PopupIceCreamTool_Object>("PopupPaddle").toolState, PopupTool::ScoopIdle);
    game.Tap(at("PopupScoop"));
    EXPECT_EQ(tool.toolState, PopupTool::ScoopUpState);
    game.Tap(at("MainIceCream"));
    game.Step(2);
    ASSERT_TRUE(tool.IsRunning());
    game.Tap(at("PopupScoop"));  // ignored while the scoop-up plays
    ASSERT_TRUE(game.RunUntil([&] { return tool.toolState == PopupTool::ScoopDownState; }, 2));
    EXPECT_TRUE(tool.scoopIceCreamRenderer->sprite);
    game.Tap(at("PopupScoop"));
    ASSERT_TRUE(game.RunUntil(
        [&] { return tool.toolState == PopupTool::ScoopIdle && !tool.IsRunning(); }, 2));
    EXPECT_FALSE(tool.scoopIceCreamRenderer->sprite);
    EXPECT_EQ(popupRack.GetOrderData()->iceCreamList, (std::vector<std::string>{"Straw", "Mint"}));
    for (const auto& s : popupRack.iceCreamObject_List) EXPECT_TRUE(s->activeSelf());

    game.Tap(at("Close"));
    game.Step(2);
    EXPECT_EQ(engine::GameObject::Find("CraftPopup"), nullptr);
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "Default");
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Straw", "Mint"}));
    EXPECT_EQ(customers().craftOrderData, rack().GetOrderData());
    ASSERT_EQ(rack().iceCreamObject_List.size(), 2u);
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
    const char *container, *right, *wrong;
};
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
        const engine::Transform& body = *wrong.transform().Find("Body");
        float turned = 0;
        for (int frame = 0; frame < 6; ++frame) {
            game.Step();
            turned = std::max(turned, std::abs(body.localRotation()));
        }
        EXPECT_GT(turned, 3.0f) << "a visible shake within a tenth of a second";
        EXPECT_EQ(wrong.toolState, PopupTool::ScoopIdle);
        game.RunFor(0.5f);
        EXPECT_EQ(wrong.animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
        EXPECT_FLOAT_EQ(body.localRotation(), 0);
        EXPECT_FALSE(wrong.glow->activeSelf());

        game.Tap(at("Popup_Mint"));
        game.Tap(at(c.right));
        EXPECT_TRUE(right.glow->activeSelf());
        game.Screenshot(Shots() + "popup_glow_" + c.container + ".png");
        game.Tap(at("MainIceCream"));
        ASSERT_TRUE(game.RunUntil([&] { return right.toolState == PopupTool::ScoopDownState; }, 2));
        EXPECT_TRUE(right.glow->activeSelf()) << "the scoop is still on it";
        game.Tap(at(c.right));
        ASSERT_TRUE(game.RunUntil(
            [&] { return right.toolState == PopupTool::ScoopIdle && !right.IsRunning(); }, 2));
        EXPECT_FALSE(right.glow->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Containers, PopupTools,
                         ::testing::Values(ToolCase{"Cup", "PopupScoop", "PopupPaddle"},
                                           ToolCase{"Pint", "PopupPaddle", "PopupScoop"}),
                         [](const auto& info) { return std::string(info.param.container); });

TEST_F(Popup, APintTakesThePaddleAndOpeningTwiceLeavesOneContainer) {
    PutOnRack("Pint");
    for (int open = 0; open < 2; ++open) {
        game.Tap(at("OpenCraftPopup"));
        game.Step(2);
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
    EXPECT_FALSE(PopupRack(game).iceCreamContainer());
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "UI");
    game.Tap(at("Close"));
    game.Step(2);
    EXPECT_FALSE(customers().craftOrderData);
    EXPECT_EQ(TaviSingleton::FindInstance<InputManager>()->inputLayer, "Default");
}

}  // namespace
}  // namespace making_test
