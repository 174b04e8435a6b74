#pragma once

#include <string>
#include <string_view>

namespace engine {

// Engine layers by name: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
// -1 for a name that is not a layer.
int NameToLayer(std::string_view name);
// "" for a number that names no layer.
std::string LayerToName(int layer);

// Sorting layers, back to front; -1 for an unknown name.
int SortingLayerIndex(std::string_view name);
inline constexpr const char* kSortingLayers[] = {"Default", "Upside_Object", "UI", "UI_Upside"};

}  // namespace engine
