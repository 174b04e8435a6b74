#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The user's data folder: the override (the program's --data-dir) when given, else
// $XDG_DATA_HOME/icecream, else $HOME/.local/share/icecream. Creates it.
// Throws std::runtime_error naming the folder when it cannot be made.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
