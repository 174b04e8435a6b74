/*
 * Asks the rack, bubble and popup position tables for a grid of container names and indices and
 * compares the answers with expected ones worked out from a second copy of the numbers kept here.
 * Ask collects seven getter results into one Answer; RackAnswer and BubbleAnswer build the
 * matching expectation, and the popup is expected to answer zero throughout. ExpectSame then
 * compares the two member by member.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "data/ObjectPosData.h"

namespace {

using engine::Vec2;

// The tables as written for the drawing code, cell by cell. A cell that is not written gives
// zero; so does any container but these three.
constexpr std::array<const char*, 3> kContainers{"Corn", "Cup", "Pint"};

struct Spoon {
    Vec2 position;
    float angle;
};

// The rack has one place per container, whatever the number of scoops, so it holds no cells for
// the container lookup that takes an index; that lookup is expected to give zero.
struct RackTable {
    // By container, in kContainers order.
    std::array<Vec2, 3> container{Vec2{-0.06f, 0.3f}, Vec2{0, 0.1f}, Vec2{0, 0.5f}};
    // Scoops 0 to 4, then the place of any other index.
    std::array<std::array<Vec2, 6>, 3> scoop{{
        {Vec2{0, 1}, Vec2{0, 1.4f}, Vec2{0, 1.8f}, Vec2{0, 2.2f}, Vec2{0, 2.6f}, Vec2{0.01f, 3}},
        {Vec2{-0.027f, 0.29f}, Vec2{0.111f, 0.313f}, Vec2{-0.058f, 0.665f}, Vec2{0.155f, 0.796f},
         Vec2{0.05f, 1.221f}, Vec2{0.07f, 1.77f}},
        {Vec2{-0.038f, 0.513f}, Vec2{0.136f, 0.543f}, Vec2{-0.128f, 1}, Vec2{0.167f, 1.16f},
         Vec2{0.027f, 1.691f}, Vec2{0.03f, 2.4f}},
    }};
    // Outer index by container in kContainers order, inner by the index asked for. A spoon's
    // position and angle sit in one cell so that they can't get out of step.
    std::array<std::array<Spoon, 3>, 3> spoon{{
        {Spoon{{0.59f, 1.16f}, 150}, Spoon{{-0.68f, 1.18f}, 220}, Spoon{{-0.49f, 1.29f}, 200}},
        {Spoon{{0.68f, 0.66f}, 150}, Spoon{{-0.65f, 0.65f}, 210}, Spoon{{-0.51f, 0.69f}, 200}},
        {Spoon{{-0.69f, 0.96f}, 200}, Spoon{{0.74f, 1}, 160}, Spoon{{0.74f, 0.84f}, 150}},
    }};
};

// Unlike the rack, the bubble moves the container with the number of scoops, so its container
// cells take an index, and its scoop rows have no extra place for other indices.
struct BubbleTable {
    // By container and number of scoops minus one.
    std::array<std::array<Vec2, 3>, 3> container{{
        {Vec2{0.08f, 0}, Vec2{0.08f, -0.18f}, Vec2{0.08f, -0.36f}},
        {Vec2{0.15f, 0}, Vec2{0.15f, -0.23f}, Vec2{0.15f, -0.46f}},
        {Vec2{0.05f, -0.139f}, Vec2{0.05f, -0.139f}, Vec2{0.05f, -0.139f}},
    }};
    std::array<std::array<Vec2, 3>, 3> scoop{{
        {Vec2{-0.13f, 0.27f}, Vec2{-0.22f, 0.55f}, Vec2{-0.31f, 0.87f}},
        {Vec2{-0.138f, 0.227f}, Vec2{-0.025f, 0.306f}, Vec2{-0.238f, 0.608f}},
        {Vec2{-0.23f, 0.2f}, Vec2{0.043f, 0.319f}, Vec2{-0.238f, 0.678f}},
    }};
    std::array<std::array<Spoon, 3>, 3> spoon{{
        {Spoon{{0.38f, 0.77f}, 150}, Spoon{{-0.32f, 2.18f}, 220}, Spoon{{-0.31f, 0.76f}, 200}},
        {Spoon{{0.24f, 0.622f}, 170}, Spoon{{-0.518f, 0.378f}, 210}, Spoon{{-0.293f, 0.431f}, 200}},
        {Spoon{{-0.644f, 0.494f}, 200}, Spoon{{0.46f, 0.61f}, 145}, Spoon{{0.466f, 0.639f}, 150}},
    }};
};

// Gives the row for a container name, or nothing when the name isn't in kContainers. The match is
// exact and case-sensitive, so "Cup" gives 1 while "corn" and "Con" give nothing.
std::optional<std::size_t> ContainerIndex(const std::string& name) {
    for (std::size_t c = 0; c < kContainers.size(); ++c)
        if (name == kContainers[c]) return c;
    return std::nullopt;
}

template <std::size_t N, class T>
T Cell(const std::array<T, N>& row, int index) {
    // The sign is tested before the cast, since -1 as size_t would become a huge index. With a row
    // of three, indices 0 to 2 read a cell, while -1 and 3 give T{}, which for a Spoon also sets
    // the angle to 0.
    return index >= 0 && index < static_cast<int>(N) ? row[static_cast<std::size_t>(index)] : T{};
}

// What each table answers for one container name and index.
struct Answer {
    // Ask fills this struct by position. Swapping two members of the same type would still compile
    // but would compare the wrong answers.
    Vec2 container, containerForScoops, scoop, spoon, topping;
    float spoonAngle = 0, toppingAngle = 0;
};

// The table is taken by its base type, so one function serves the three classes. The order of the
// calls must follow the order of Answer's members.
Answer Ask(ObjectPosData& table, const std::string& container, int index) {
    return {
        table.GetContainer_LocalPos(container),       table.GetContainer_LocalPos(container, index),
        table.GetIceCream_LocalPos(container, index), table.GetSpoon_LocalPos(container, index),
        table.GetTopping_LocalPos(container, index),  table.GetSpoon_Angle(container, index),
        table.GetTopping_Angle(container, index)};
}

// Leaves the topping and the container for scoops at their defaults, because the rack is expected
// to answer zero there.
Answer RackAnswer(const std::string& container, int index) {
    const RackTable t;
    const auto c = ContainerIndex(container);
    if (!c) return {};
    Answer a;
    a.container = t.container[*c];
    // Scoops differ from the other rows: an index outside 0 to 4, negative ones included, takes
    // the sixth place. For "Cup" and 7 that is (0.07, 1.77), while the spoon for the same index is
    // zero.
    a.scoop =
        index >= 0 && index < 5 ? t.scoop[*c][static_cast<std::size_t>(index)] : t.scoop[*c][5];
    a.spoon = Cell(t.spoon[*c], index).position;
    a.spoonAngle = Cell(t.spoon[*c], index).angle;
    return a;
}

// The container lookup without an index stays zero for the bubble. As an example, "Corn" with
// index 1, meaning two scoops, puts the container at (0.08, -0.18) and the scoop at (-0.22, 0.55).
Answer BubbleAnswer(const std::string& container, int index) {
    const BubbleTable t;
    const auto c = ContainerIndex(container);
    if (!c) return {};
    Answer a;
    a.containerForScoops = Cell(t.container[*c], index);
    a.scoop = Cell(t.scoop[*c], index);
    a.spoon = Cell(t.spoon[*c], index).position;
    a.spoonAngle = Cell(t.spoon[*c], index).angle;
    return a;
}

// Uses EXPECT so that one wrong member doesn't hide the others. The floats are compared without
// tolerance, as the tables are looked up and not calculated.
void ExpectSame(const Answer& actual, const Answer& expected) {
    EXPECT_EQ(actual.container, expected.container) << "container";
    EXPECT_EQ(actual.containerForScoops, expected.containerForScoops) << "container for scoops";
    EXPECT_EQ(actual.scoop, expected.scoop) << "scoop";
    EXPECT_EQ(actual.spoon, expected.spoon) << "spoon";
    EXPECT_EQ(actual.topping, expected.topping) << "topping";
    EXPECT_EQ(actual.spoonAngle, expected.spoonAngle) << "spoon angle";
    EXPECT_EQ(actual.toppingAngle, expected.toppingAngle) << "topping angle";
}

// Every cell of the rack's, the bubble's and the popup's tables, and zero around them: other
// container names, indices below and past the rows, the operations a table leaves alone.
TEST(PositionTables, EveryCellOfTheThreeTables) {
    // One object of each class answers the whole grid, so an answer that depended on an earlier
    // question would show.
    InGamePosData rack;
    InGameOrderPosData bubble;
    PopupPosData popup;
    for (const char* container : {"Corn", "Cup", "Pint", "Con", "", "corn"}) {
        for (int index = -2; index <= 7; ++index) {
            SCOPED_TRACE(::testing::Message() << "'" << container << "' " << index);
            {
                SCOPED_TRACE("rack");
                ExpectSame(Ask(rack, container, index), RackAnswer(container, index));
            }
            {
                SCOPED_TRACE("bubble");
                ExpectSame(Ask(bubble, container, index), BubbleAnswer(container, index));
            }
            {
                SCOPED_TRACE("popup");
                ExpectSame(Ask(popup, container, index), Answer{});
            }
        }
    }
}

}  // namespace
