/*
 * Picks the content folders at start-up and writes them into the runtime options. A folder counts
 * as content when it has a scenes directory, and the first candidate that passes ends the search.
 */
#include "app/AssetFolders.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// The program never carries the build tree's paths: it finds its content at run time.
namespace engine {
fs::path DevelopmentAssets() { return {}; }
fs::path DevelopmentBuiltAssets() { return {}; }
}  // namespace engine

namespace {

fs::path ProgramFolder() {
    // SDL allocates this string, so it is copied into the path before it is freed.
    char* base = SDL_GetBasePath();
    if (!base) return fs::current_path();
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

bool HasScenes(const fs::path& root) { return fs::is_directory(root / "scenes"); }

}  // namespace

void FindAssetFolders(engine::RuntimeOptions& options, const std::optional<fs::path>& given) {
    // A given folder without scenes throws at once instead of falling back to the other places.
    if (given) {
        if (!HasScenes(*given))
            throw std::runtime_error("no game content (scenes/) in " + given->string());
        options.assets = options.builtAssets = *given;
        return;
    }
    const fs::path program = ProgramFolder();
    // With the program in /opt/game/bin this becomes /opt/game/share/icecream.
    const fs::path installed = (program / ".." / "share" / "icecream").lexically_normal();
    if (HasScenes(installed)) {
        options.assets = options.builtAssets = installed;
        return;
    }
    const fs::path list = program / "icecream-assets.txt";
    if (std::ifstream in{list}) {
        std::string source, built;
        std::getline(in, source);
        std::getline(in, built);
        // Just the first line is tested for scenes; the second is taken as read. If the list
        // cannot be opened, the search ends in the throw below.
        if (HasScenes(source)) {
            options.assets = source;
            options.builtAssets = built;
            return;
        }
    }
    throw std::runtime_error("no game content found in " + installed.string() + " or through " +
                             list.string() + "; give the folder with --assets");
}
