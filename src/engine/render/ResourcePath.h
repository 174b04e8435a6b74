#pragma once

#include <filesystem>

namespace engine {

// True for a relative path that stays inside the folder it is taken from (no "..", no root),
// so content cannot make an asset lookup leave the asset roots.
inline bool StaysInside(const std::filesystem::path& p) {
    if (p.empty() || p.has_root_path()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace engine
