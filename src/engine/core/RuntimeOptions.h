#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct RuntimeOptions {
    // Dummy video and audio drivers, software rendering, the virtual clock.
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::filesystem::path assets = ICECREAM_DEFAULT_ASSETS;
    // What the build made from the assets (sheets, sounds).
    std::filesystem::path builtAssets = ICECREAM_BUILT_ASSETS;
    // The user's data folder (settings, logs); empty picks the XDG default.
    std::filesystem::path dataDir;
    std::optional<std::uint32_t> seed;
    // Print one line per scene load and per game phase change on stdout.
    bool trace = false;
};

}  // namespace engine
