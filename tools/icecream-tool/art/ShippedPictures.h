#pragma once

#include <filesystem>
#include <vector>

namespace art {

// The installed game ships a picture's cuts without the PNG they were cut from (the stamp
// beside them carries its size). Of the PNGs under `assets`, the ones that still ship, those
// the build made no cuts of (such as the sandbox's), relative to `assets`, sorted. Throws
// std::runtime_error naming every PNG whose cuts are not of it as it is now.
std::vector<std::filesystem::path> PicturesToShip(const std::filesystem::path& assets);

}  // namespace art
