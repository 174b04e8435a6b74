/*
 * Looks for a plugin in an ordered list of paths, the installed folder first and the development
 * folder second, and returns the first table that `read` accepts. An absent file is skipped
 * without a word, while one that fails to load or is rejected is logged and the search moves on.
 */
#include "engine/services/Plugin.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <vector>

#include "engine/core/RuntimeOptions.h"

namespace engine {
namespace {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace

const void* OpenPlugin(const char* what, const std::string& fileName, const char* entry,
                       const std::function<const void*(void* symbol)>& read) {
    std::vector<std::filesystem::path> candidates{ExecutableDir() / "../lib/icecream" / fileName};
    if (const auto built = DevelopmentPlugins(); !built.empty())
        candidates.push_back(built / fileName);
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // RTLD_NOW resolves the library's functions here, so a missing dependency shows up as a
        // load error instead of at some later call.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            spdlog::error("{}: cannot load {}: {}", what, path.string(), dlerror());
            continue;
        }
        void* symbol = dlsym(library, entry);
        if (const void* table = symbol ? read(symbol) : nullptr) return table;
        spdlog::error("{}: {} is not a plugin of this engine", what, path.string());
        dlclose(library);
    }
    spdlog::warn("{}: no plugin found", what);
    return nullptr;
}

}  // namespace engine
