#include "app/AssetFolders.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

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

fs::path DevelopmentList() { return ProgramFolder() / "icecream-assets.txt"; }

// The build tree's folders a developer build lists beside the program: the source tree's
// content, what the build made, and where it left the plugins. None for an installed game.
struct ListedFolders {
    fs::path source, built, plugins;
};
std::optional<ListedFolders> ReadDevelopmentList() {
    std::ifstream in{DevelopmentList()};
    if (!in) return std::nullopt;
    std::string source, built, plugins;
    std::getline(in, source);
    std::getline(in, built);
    std::getline(in, plugins);
    return ListedFolders{source, built, plugins};
}

}  // namespace

// The program never carries the build tree's paths: it finds its content and plugins at run
// time.
namespace engine {
fs::path DevelopmentAssets() { return {}; }
fs::path DevelopmentBuiltAssets() { return {}; }
fs::path DevelopmentPlugins() {
    const auto listed = ReadDevelopmentList();
    return listed ? listed->plugins : fs::path{};
}
}  // namespace engine

void FindAssetFolders(engine::RuntimeOptions& options, const std::optional<fs::path>& given) {
    if (given) {
        if (!HasScenes(*given))
            throw std::runtime_error("no game content (scenes/) in " + given->string());
        options.assets = options.builtAssets = *given;
        return;
    }
    const fs::path program = ProgramFolder();
    const fs::path installed = (program / ".." / "share" / "icecream").lexically_normal();
    if (HasScenes(installed)) {
        options.assets = options.builtAssets = installed;
        return;
    }
    if (const auto listed = ReadDevelopmentList(); listed && HasScenes(listed->source)) {
        options.assets = listed->source;
        options.builtAssets = listed->built;
        return;
    }
    throw std::runtime_error("no game content found in " + installed.string() + " or through " +
                             DevelopmentList().string() + "; give the folder with --assets");
}
