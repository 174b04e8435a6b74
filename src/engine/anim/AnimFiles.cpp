/*
 * Turns an animation name from content into an existing file under anim/, checking the name before
 * the asset roots are searched.
 */
#include "engine/anim/AnimFiles.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace engine {

std::filesystem::path FindAnimFile(const std::string& name, const std::string& suffix) {
    const std::filesystem::path relative = std::filesystem::path("anim") / (name + suffix);
    const std::filesystem::path asGiven(name);
    // The ".." test looks at whole path parts, so "a/../b" is refused while "a..b" passes. On
    // Windows the root name test also refuses "C:x", which counts as relative.
    const bool plain = !name.empty() && asGiven.is_relative() && !asGiven.has_root_name() &&
                       std::none_of(asGiven.begin(), asGiven.end(),
                                    [](const std::filesystem::path& part) { return part == ".."; });
    if (!plain) throw ContentError(relative.string(), "not a path inside the assets");
    auto file = Resources::Current().Find(relative);
    if (file.empty()) throw ContentError(relative.string(), "no such file in the assets");
    return file;
}

}  // namespace engine
