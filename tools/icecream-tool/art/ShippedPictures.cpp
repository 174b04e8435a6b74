/*
 * Walks the asset tree and sorts each PNG by its cuts: none means it ships, matching ones leave it
 * out, and mismatched ones fail the run.
 */
#include "art/ShippedPictures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/PictureCuts.h"

namespace art {

namespace fs = std::filesystem;

std::vector<fs::path> PicturesToShip(const fs::path& assets) {
    std::vector<fs::path> ship;
    std::string stale;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path& png = entry.path();
        if (!entry.is_regular_file() || png.extension() != ".png") continue;
        // Tests the folder, not the stamp, so cuts lacking a stamp still reach the check below.
        if (!fs::is_directory(engine::CutStampFile(png).parent_path()))
            ship.push_back(fs::relative(png, assets));
        else if (!engine::CutStampMatches(png))
            stale += "\n  " + png.string();
    }
    if (!stale.empty())
        throw std::runtime_error(
            "these pictures' cuts were not made from them (build again before installing):" +
            stale);
    // Directory iteration order is unspecified.
    std::sort(ship.begin(), ship.end());
    return ship;
}

}  // namespace art
