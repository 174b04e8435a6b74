/*
 * Drives a Dropdown through real finger events on a headless 1920x1080 screen, where canvas units
 * are pixels, and checks its value, caption, open list and notices. MakeDropdown builds one with a
 * caption and two listeners, and taps at worked-out points then open the list and choose rows.
 * Both listeners append to the shared calls list, which shows how often and in what order they
 * ran. The last test builds its own dropdown with columns, whose options stay on show instead of
 * opening as a list.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Shared by the listeners of all tests here, so SetUp has to empty it before each one.
std::vector<std::string> calls;

class SizeMenu : public Behaviour {
public:
    void Changed() { calls.push_back("Changed"); }
    // Registers Changed under the name by which the dropdown's listener entry refers to it; the
    // two strings must match.
    void Methods(MethodTable& m) override { m("Changed", &SizeMenu::Changed); }
};

}  // namespace

// A dropdown of sizes; each item of its open list is as tall as the dropdown.
class DropdownChoice : public UiTest {
protected:
    void SetUp() override { calls.clear(); }

    Dropdown* MakeDropdown(Rect at) {
        auto* canvas = MakeCanvas();
        auto* go = MakeBox("Size", *canvas, at);
        go->AddComponent<Image>();
        auto* caption = MakeBox("Caption", *go, {0, 0, at.width, at.height})->AddComponent<Text>();
        auto* dropdown = go->AddComponent<Dropdown>();
        dropdown->options = {"Small", "Medium", "Large"};
        dropdown->captionText = caption;
        auto* menu = GameObject::Create("Menu")->AddComponent<SizeMenu>();
        // Two kinds of listener are attached, one called by method name and one plain function.
        // The tests expect the named one first.
        dropdown->onValueChanged.push_back({menu, "Changed"});
        dropdown->onValueChangedHandlers.Add([] { calls.push_back("handler"); });
        // The frame lets the new components start, so the caption already shows the first option
        // when the test reads it.
        runtime.Frame();
        return dropdown;
    }
    static std::string Caption(const Dropdown& d) { return d.captionText->text; }
};

TEST_F(DropdownChoice, ChoosingAnItemSetsTheValueClosesTheListAndNotifies) {
    auto* dropdown = MakeDropdown({100, 600, 400, 80});
    EXPECT_EQ(Caption(*dropdown), "Small");

    // The middle of the dropdown, which spans x 100 to 500 and y 600 to 680.
    Tap({300, 640});
    ASSERT_TRUE(dropdown->expanded());
    auto* list = GameObject::Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform().childCount(), 3);

    // Below y 600 the rows are 520-600 Small, 440-520 Medium and 360-440 Large, so y 400 falls in
    // Large, index 2.
    Tap({300, 400});  // the third item: below the dropdown, 80 units a row
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(Caption(*dropdown), "Large");
    EXPECT_EQ(calls, (std::vector<std::string>{"Changed", "handler"}));
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
    // The blocker has to go with the list, or it would remain as a leftover of the closed
    // dropdown.
    EXPECT_EQ(GameObject::Find("Dropdown Blocker"), nullptr);

    calls.clear();
    Tap({300, 640});
    Tap({300, 400});  // the same item again: no change, no notice
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(dropdown->expanded());
}

TEST_F(DropdownChoice, AClickOutsideTheListClosesItUnchanged) {
    auto* dropdown = MakeDropdown({100, 600, 400, 80});
    Tap({300, 640});
    ASSERT_TRUE(dropdown->expanded());
    Tap({1500, 900});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DropdownChoice, OpensAboveWhenThereIsNoRoomBelow) {
    // Three rows of 80 need 240 units, but only 50 lie below the dropdown, so the list starts at
    // its top edge, y 130.
    auto* dropdown = MakeDropdown({100, 50, 400, 80});
    Tap({300, 90});
    ASSERT_TRUE(dropdown->expanded());
    Tap({300, 250});  // rows above: 130-210 Small, 210-290 Medium
    EXPECT_EQ(dropdown->value, 1);
    EXPECT_EQ(Caption(*dropdown), "Medium");
}

TEST_F(DropdownChoice, WithColumnsTheOptionsStandInItsRectAndStay) {
    auto* canvas = MakeCanvas();
    // Three options in two columns make two rows, so the 600 by 160 rect splits into cells of 300
    // by 80. The columns meet at x 400 and the rows at y 680.
    auto* go = MakeBox("Size", *canvas, {100, 600, 600, 160});
    auto* dropdown = go->AddComponent<Dropdown>();
    dropdown->options = {"Small", "Medium", "Large"};
    dropdown->columns = 2;
    dropdown->chosenColor = Color{1, 0, 0, 1};
    dropdown->onValueChangedHandlers.Add([] { calls.push_back("handler"); });
    runtime.Frame();
    // Shown at once, no tap needed: two columns, rows of 80 units, the first row on top.
    ASSERT_TRUE(dropdown->expanded());
    // Finds the item by name at each call, so it still works if the items are rebuilt between two
    // checks.
    auto colourOf = [](int item) {
        return GameObject::Find("Item " + std::to_string(item))->GetComponent<Image>()->color;
    };
    EXPECT_EQ(colourOf(0), (Color{1, 0, 0, 1}));

    // Row 1, column 0 gives index 1 * 2 + 0 = 2.
    Tap({250, 640});  // the second row's first column: Large
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_TRUE(dropdown->expanded()) << "it stays";
    EXPECT_EQ(colourOf(2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(colourOf(0), Color::White());
    // Row 0, column 1 gives index 0 * 2 + 1 = 1.
    Tap({550, 720});  // the first row's second column: Medium
    EXPECT_EQ(dropdown->value, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"handler", "handler"}));

    // Shown again when its popup opens again.
    go->SetActive(false);
    // Switching the object off and on stands for a popup closing and reopening. The options must
    // come back with the current choice, Medium, coloured.
    go->SetActive(true);
    runtime.Frame();
    EXPECT_TRUE(dropdown->expanded());
    EXPECT_EQ(colourOf(1), (Color{1, 0, 0, 1}));
}
