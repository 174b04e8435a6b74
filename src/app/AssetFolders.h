#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/RuntimeOptions.h"

// Where the game's content is, in this order: the folder given with --assets;
// ../share/icecream beside the program (an installed game); the folders named in
// icecream-assets.txt beside the program (a developer build, written when the build is
// configured). Throws naming the places looked at when none has the game's scenes.
void FindAssetFolders(engine::RuntimeOptions& options,
                      const std::optional<std::filesystem::path>& given);
