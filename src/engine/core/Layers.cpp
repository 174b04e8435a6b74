/*
 * Translates layer names and numbers by searching short fixed tables from the front.
 */
#include "engine/core/Layers.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Numbers are stored because they have gaps: 3 names no layer, so LayerToName(3) is empty.
constexpr std::array<std::pair<std::string_view, int>, 5> kLayers{
    {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}}};
}

int NameToLayer(std::string_view name) {
    for (const auto& [n, i] : kLayers)
        if (n == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    for (const auto& [n, i] : kLayers)
        if (i == layer) return std::string(n);
    return {};
}

int SortingLayerIndex(std::string_view name) {
    // The array position is the result, so "UI" gives 2 here but 5 from NameToLayer.
    for (int i = 0; i < static_cast<int>(std::size(kSortingLayers)); ++i)
        if (name == kSortingLayers[i]) return i;
    return -1;
}

}  // namespace engine
