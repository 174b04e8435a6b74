#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace art {

// One picture listed in a sheet.json or sprites.json under assets/art.
struct ArtEntry {
    std::string name;
    std::filesystem::path svg;  // absolute, inside the art folder
    std::array<double, 2> pivot{0.5, 0.5};
    std::vector<std::pair<std::string, std::string>> params;  // @KEY@ and its value
    std::string where;                                        // "sprite 3 ('Obj_ice_3')"
};

// A sheet.json lists the sprites of one packed sheet (with pivots); a sprites.json lists
// lone pictures, each becoming <name>.png, so its names must be plain file names.
enum class ArtListKind { Sheet, LoneSprites };

// Reads and checks a list; every problem throws engine::ContentError naming the list file
// and the entry. SVG paths are relative to the list's folder and must stay inside `artRoot`.
std::vector<ArtEntry> ReadArtList(const std::filesystem::path& list,
                                  const std::filesystem::path& artRoot, ArtListKind kind);

// The entry's SVG with every @KEY@ replaced by its param; a placeholder without a param
// throws engine::ContentError naming the list file and the entry.
std::string ExpandedSvg(const std::filesystem::path& list, const ArtEntry& entry);

}  // namespace art
