#include <gtest/gtest.h>

#include <functional>

#include "data/ObjectPosData.h"

namespace {

using engine::Vec2;

struct PosRow {
    const char* what;
    std::function<Vec2(ObjectPosData&)> ask;
    Vec2 rack, bubble, popup;
};

struct AngleRow {
    const char* what;
    std::function<float(ObjectPosData&)> ask;
    float rack, bubble;
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* table) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << table;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << table;
}

TEST(PositionTables, RowsByContainerAndIndex) {
    const std::vector<PosRow> rows{
        {"container Corn", [](auto& t) { return t.GetContainer_LocalPos("Corn"); }, {-0.06f, 0.3f}, {}, {}},
        {"container Pint", [](auto& t) { return t.GetContainer_LocalPos("Pint"); }, {0, 0.5f}, {}, {}},
        {"container Cup, 2 scoops", [](auto& t) { return t.GetContainer_LocalPos("Cup", 1); }, {}, {0.15f, -0.23f}, {}},
        {"container Corn, 3 scoops", [](auto& t) { return t.GetContainer_LocalPos("Corn", 2); }, {}, {0.08f, -0.36f}, {}},
        {"container Corn, no scoop", [](auto& t) { return t.GetContainer_LocalPos("Corn", -1); }, {}, {}, {}},
        {"container Pint, 4 scoops", [](auto& t) { return t.GetContainer_LocalPos("Pint", 3); }, {}, {}, {}},
        {"scoop Cup 0", [](auto& t) { return t.GetIceCream_LocalPos("Cup", 0); }, {-0.027f, 0.29f}, {-0.138f, 0.227f}, {}},
        {"scoop Pint 2", [](auto& t) { return t.GetIceCream_LocalPos("Pint", 2); }, {-0.128f, 1}, {-0.238f, 0.678f}, {}},
        {"scoop Corn 4", [](auto& t) { return t.GetIceCream_LocalPos("Corn", 4); }, {0, 2.6f}, {}, {}},
        {"scoop Cup 5", [](auto& t) { return t.GetIceCream_LocalPos("Cup", 5); }, {0.07f, 1.77f}, {}, {}},
        {"scoop Cup -1", [](auto& t) { return t.GetIceCream_LocalPos("Cup", -1); }, {0.07f, 1.77f}, {}, {}},
        {"scoop Con 0", [](auto& t) { return t.GetIceCream_LocalPos("Con", 0); }, {}, {}, {}},
        {"spoon Corn 1", [](auto& t) { return t.GetSpoon_LocalPos("Corn", 1); }, {-0.68f, 1.18f}, {-0.32f, 2.18f}, {}},
        {"spoon Pint 2", [](auto& t) { return t.GetSpoon_LocalPos("Pint", 2); }, {0.74f, 0.84f}, {0.466f, 0.639f}, {}},
        {"spoon Cup 3", [](auto& t) { return t.GetSpoon_LocalPos("Cup", 3); }, {}, {}, {}},
        {"topping", [](auto& t) { return t.GetTopping_LocalPos("Candy", 0); }, {}, {}, {}},
    };
    InGamePosData rack;
    InGameOrderPosData bubble;
    PopupPosData popup;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ExpectNear(row.ask(rack), row.rack, "rack");
        ExpectNear(row.ask(bubble), row.bubble, "bubble");
        ExpectNear(row.ask(popup), row.popup, "popup");
    }
}

TEST(PositionTables, SpoonAngles) {
    const std::vector<AngleRow> rows{
        {"Corn 0", [](auto& t) { return t.GetSpoon_Angle("Corn", 0); }, 150, 150},
        {"Cup 0", [](auto& t) { return t.GetSpoon_Angle("Cup", 0); }, 150, 170},
        {"Pint 1", [](auto& t) { return t.GetSpoon_Angle("Pint", 1); }, 160, 145},
        {"Cup 2", [](auto& t) { return t.GetSpoon_Angle("Cup", 2); }, 200, 200},
        {"Pint 3", [](auto& t) { return t.GetSpoon_Angle("Pint", 3); }, 0, 0},
        {"Con 0", [](auto& t) { return t.GetSpoon_Angle("Con", 0); }, 0, 0},
        {"topping", [](auto& t) { return t.GetTopping_Angle("Candy", 1); }, 0, 0},
    };
    InGamePosData rack;
    InGameOrderPosData bubble;
    PopupPosData popup;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.ask(rack), row.rack);
        EXPECT_EQ(row.ask(bubble), row.bubble);
        EXPECT_EQ(row.ask(popup), 0);
    }
}

}  // namespace
