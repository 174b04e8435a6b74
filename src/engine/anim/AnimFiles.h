#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file anim/<name><suffix> in the asset roots. Throws ContentError when the name is not a
// plain relative path (so content cannot reach outside the assets) or no root holds the file.
std::filesystem::path FindAnimFile(const std::string& name, const std::string& suffix);

}  // namespace engine
