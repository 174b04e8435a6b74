#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Time.h"

namespace engine {

// Where a developer build finds its content (the source tree's assets and what the build
// made) and its plugins. A program that is installed defines these itself (the engine's own
// definitions, which name the build tree, are then never linked into it).
std::filesystem::path DevelopmentAssets();
std::filesystem::path DevelopmentBuiltAssets();
std::filesystem::path DevelopmentPlugins();

struct RuntimeOptions {
    // Dummy video and audio drivers, software rendering, the virtual clock.
    bool headless = false;
    // How long a frame lasts on the virtual clock: a slow machine's frames are longer.
    float virtualFrameSeconds = Time::kVirtualFrame;
    int width = 1280;
    int height = 720;
    std::filesystem::path assets = DevelopmentAssets();
    // What the build made from the assets (sheets, sounds).
    std::filesystem::path builtAssets = DevelopmentBuiltAssets();
    // The user's data folder (settings, logs); empty picks the XDG default.
    std::filesystem::path dataDir;
    std::optional<std::uint32_t> seed;
    // Print one line per scene load and per game phase change on stdout.
    bool trace = false;
};

}  // namespace engine
