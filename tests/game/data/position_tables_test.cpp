#include <gtest/gtest.h>

#include <vector>

#include "data/ObjectPosData.h"

namespace {

using engine::Vec2;

enum class Ask { Container, ContainerForScoops, Scoop, Spoon, Topping };

struct PosRow {
    Ask ask;
    const char* container;
    int index;
    Vec2 rack, bubble;
};

Vec2 Position(ObjectPosData& table, const PosRow& row) {
    switch (row.ask) {
        case Ask::Container:
            return table.GetContainer_LocalPos(row.container);
        case Ask::ContainerForScoops:
            return table.GetContainer_LocalPos(row.container, row.index);
        case Ask::Scoop:
            return table.GetIceCream_LocalPos(row.container, row.index);
        case Ask::Spoon:
            return table.GetSpoon_LocalPos(row.container, row.index);
        case Ask::Topping:
            return table.GetTopping_LocalPos(row.container, row.index);
    }
    return {};
}

// Every row is asked of the rack's table, the bubble's table and the popup's (all zero).
TEST(PositionTables, RowsByContainerAndIndex) {
    const std::vector<PosRow> rows{
        {Ask::Container, "Corn", 0, {-0.06f, 0.3f}, {}},
        {Ask::Container, "Pint", 0, {0, 0.5f}, {}},
        {Ask::Container, "Con", 0, {}, {}},
        {Ask::ContainerForScoops, "Cup", 1, {}, {0.15f, -0.23f}},
        {Ask::ContainerForScoops, "Corn", 2, {}, {0.08f, -0.36f}},
        {Ask::ContainerForScoops, "Pint", 0, {}, {0.05f, -0.139f}},
        {Ask::ContainerForScoops, "Corn", -1, {}, {}},
        {Ask::ContainerForScoops, "Pint", 3, {}, {}},
        {Ask::Scoop, "Cup", 0, {-0.027f, 0.29f}, {-0.138f, 0.227f}},
        {Ask::Scoop, "Pint", 2, {-0.128f, 1}, {-0.238f, 0.678f}},
        {Ask::Scoop, "Corn", 4, {0, 2.6f}, {}},
        {Ask::Scoop, "Cup", 5, {0.07f, 1.77f}, {}},
        {Ask::Scoop, "Cup", -1, {0.07f, 1.77f}, {}},
        {Ask::Scoop, "Corn", 9, {0.01f, 3}, {}},
        {Ask::Scoop, "Con", 0, {}, {}},
        {Ask::Spoon, "Corn", 1, {-0.68f, 1.18f}, {-0.32f, 2.18f}},
        {Ask::Spoon, "Pint", 2, {0.74f, 0.84f}, {0.466f, 0.639f}},
        {Ask::Spoon, "Cup", 3, {}, {}},
        {Ask::Spoon, "Con", 0, {}, {}},
        {Ask::Topping, "Candy", 0, {}, {}},
    };
    InGamePosData rack;
    InGameOrderPosData bubble;
    PopupPosData popup;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.container << " " << row.index << " ask " << static_cast<int>(row.ask));
        EXPECT_EQ(Position(rack, row), row.rack);
        EXPECT_EQ(Position(bubble, row), row.bubble);
        EXPECT_EQ(Position(popup, row), Vec2{});
    }
}

struct AngleRow {
    const char* container;
    int index;
    float rack, bubble;
};

TEST(PositionTables, SpoonAngles) {
    const std::vector<AngleRow> rows{
        {"Corn", 0, 150, 150}, {"Cup", 0, 150, 170}, {"Pint", 1, 160, 145},
        {"Cup", 2, 200, 200},  {"Pint", 3, 0, 0},    {"Con", 0, 0, 0},
    };
    InGamePosData rack;
    InGameOrderPosData bubble;
    PopupPosData popup;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.container << " " << row.index);
        EXPECT_EQ(rack.GetSpoon_Angle(row.container, row.index), row.rack);
        EXPECT_EQ(bubble.GetSpoon_Angle(row.container, row.index), row.bubble);
        EXPECT_EQ(popup.GetSpoon_Angle(row.container, row.index), 0);
        EXPECT_EQ(rack.GetTopping_Angle(row.container, row.index), 0);
    }
}

}  // namespace
