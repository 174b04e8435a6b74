/*
 * Answers where containers, scoops and spoons sit, and how spoons are turned, from constant
 * tables. The rack tables serve InGamePosData and the bubble tables serve InGameOrderPosData.
 * Nearly every query goes through Lookup, which turns the container name into a column and takes
 * the index as the row, giving zero for an unknown name or a row outside the table. Rack scoops
 * are the exception for rows: an index outside the regular ones uses a shared last row.
 */
#include "data/ObjectPosData.h"

#include <array>
#include <optional>

using engine::Vec2;

namespace {

// Columns of every table: "Corn", "Cup", "Pint".
std::optional<int> ContainerColumn(const std::string& containerName) {
    // The match is exact and case-sensitive, and these numbers must agree with the column order of
    // every table below.
    if (containerName == "Corn") return 0;
    if (containerName == "Cup") return 1;
    if (containerName == "Pint") return 2;
    return std::nullopt;
}

// The row comes first and the container column second, so table[1][2] is index 1 for "Pint".
template <class V, std::size_t Rows>
using Table = std::array<std::array<V, 3>, Rows>;

// The row `index` of the container's column, or zero outside the table.
template <class V, std::size_t Rows>
V Lookup(const Table<V, Rows>& table, const std::string& containerName, int index) {
    const auto column = ContainerColumn(containerName);
    // The column is tested first because an empty optional must not be dereferenced below. The
    // index is tested for being negative before it is used as an array subscript.
    if (!column || index < 0 || index >= static_cast<int>(Rows)) return V{};
    return table[index][*column];
}

namespace rack {
constexpr std::array<Vec2, 3> kContainer{{{-0.06f, 0.3f}, {0, 0.1f}, {0, 0.5f}}};
constexpr Table<Vec2, 6> kScoop{{
    {{{0, 1}, {-0.027f, 0.29f}, {-0.038f, 0.513f}}},
    {{{0, 1.4f}, {0.111f, 0.313f}, {0.136f, 0.543f}}},
    {{{0, 1.8f}, {-0.058f, 0.665f}, {-0.128f, 1}}},
    {{{0, 2.2f}, {0.155f, 0.796f}, {0.167f, 1.16f}}},
    {{{0, 2.6f}, {0.05f, 1.221f}, {0.027f, 1.691f}}},
    {{{0.01f, 3}, {0.07f, 1.77f}, {0.03f, 2.4f}}},  // any other index
}};
// Must remain the last row of kScoop. Rows 0 to 4 are reached by their own index, so a new regular
// row goes before the last one and raises this number.
constexpr int kOtherScoopRow = 5;
constexpr Table<Vec2, 3> kSpoon{{
    {{{0.59f, 1.16f}, {0.68f, 0.66f}, {-0.69f, 0.96f}}},
    {{{-0.68f, 1.18f}, {-0.65f, 0.65f}, {0.74f, 1}}},
    {{{-0.49f, 1.29f}, {-0.51f, 0.69f}, {0.74f, 0.84f}}},
}};
// Rows and columns pair with kSpoon: for "Cup" at index 1 the spoon sits at (-0.65, 0.65) with
// angle 210.
constexpr Table<float, 3> kSpoonAngle{{{{150, 150, 200}}, {{220, 210, 160}}, {{200, 200, 150}}}};
}  // namespace rack

namespace bubble {
// Unlike on the rack, the container's place depends on the index: each row lowers y by 0.18 for
// "Corn" and 0.23 for "Cup", while "Pint" stays put.
constexpr Table<Vec2, 3> kContainer{{
    {{{0.08f, 0}, {0.15f, 0}, {0.05f, -0.139f}}},
    {{{0.08f, -0.18f}, {0.15f, -0.23f}, {0.05f, -0.139f}}},
    {{{0.08f, -0.36f}, {0.15f, -0.46f}, {0.05f, -0.139f}}},
}};
constexpr Table<Vec2, 3> kScoop{{
    {{{-0.13f, 0.27f}, {-0.138f, 0.227f}, {-0.23f, 0.2f}}},
    {{{-0.22f, 0.55f}, {-0.025f, 0.306f}, {0.043f, 0.319f}}},
    {{{-0.31f, 0.87f}, {-0.238f, 0.608f}, {-0.238f, 0.678f}}},
}};
// Cone orders carry no spoons, so the odd "Corn" row 1 is never drawn.
constexpr Table<Vec2, 3> kSpoon{{
    {{{0.38f, 0.77f}, {0.24f, 0.622f}, {-0.644f, 0.494f}}},
    {{{-0.32f, 2.18f}, {-0.518f, 0.378f}, {0.46f, 0.61f}}},
    {{{-0.31f, 0.76f}, {-0.293f, 0.431f}, {0.466f, 0.639f}}},
}};
constexpr Table<float, 3> kSpoonAngle{{{{150, 170, 200}}, {{220, 210, 145}}, {{200, 200, 150}}}};
}  // namespace bubble

}  // namespace

// These versions ignore their arguments and answer zero throughout.
Vec2 ObjectPosData::GetContainer_LocalPos(const std::string&) { return {}; }
Vec2 ObjectPosData::GetContainer_LocalPos(const std::string&, int) { return {}; }
Vec2 ObjectPosData::GetIceCream_LocalPos(const std::string&, int) { return {}; }
Vec2 ObjectPosData::GetSpoon_LocalPos(const std::string&, int) { return {}; }
float ObjectPosData::GetSpoon_Angle(const std::string&, int) { return 0; }
Vec2 ObjectPosData::GetTopping_LocalPos(const std::string&, int) { return {}; }
float ObjectPosData::GetTopping_Angle(const std::string&, int) { return 0; }

Vec2 InGamePosData::GetContainer_LocalPos(const std::string& containerName) {
    const auto column = ContainerColumn(containerName);
    // This table has a single row and no index, so it bypasses Lookup and handles an unknown name
    // itself.
    return column ? rack::kContainer[*column] : Vec2{};
}
Vec2 InGamePosData::GetIceCream_LocalPos(const std::string& containerName, int index) {
    // Index 7 or -1 becomes 5, which for "Cup" gives (0.07, 1.77). An unknown container still
    // gives zero.
    if (index < 0 || index >= rack::kOtherScoopRow) index = rack::kOtherScoopRow;
    return Lookup(rack::kScoop, containerName, index);
}
Vec2 InGamePosData::GetSpoon_LocalPos(const std::string& containerName, int index) {
    return Lookup(rack::kSpoon, containerName, index);
}
float InGamePosData::GetSpoon_Angle(const std::string& containerName, int index) {
    return Lookup(rack::kSpoonAngle, containerName, index);
}

Vec2 InGameOrderPosData::GetContainer_LocalPos(const std::string& containerName, int index) {
    return Lookup(bubble::kContainer, containerName, index);
}
// There is no fallback row here: index 3 and above gives zero, where the rack would still return a
// position.
Vec2 InGameOrderPosData::GetIceCream_LocalPos(const std::string& containerName, int index) {
    return Lookup(bubble::kScoop, containerName, index);
}
Vec2 InGameOrderPosData::GetSpoon_LocalPos(const std::string& containerName, int index) {
    return Lookup(bubble::kSpoon, containerName, index);
}
float InGameOrderPosData::GetSpoon_Angle(const std::string& containerName, int index) {
    return Lookup(bubble::kSpoonAngle, containerName, index);
}
