#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"

struct CommandLine {
    engine::RuntimeOptions options;
    std::string scene = "Splash";
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> screenshot;
    bool autoplay = false;
    bool mischief = false;
    int loops = 1;

    void Declare(CLI::App& app);
};

// Runs frames until the player quits, the --frames / --seconds limit is reached or the
// autoplay is over; saves the screenshot of the last frame if asked; reports why the game
// failed, if it did. Returns the exit code (in a page, where the loop is the browser's, the
// program ends with it instead).
int RunLoop(std::shared_ptr<engine::Runtime> runtime, std::shared_ptr<const CommandLine> cli);

// Tells the player why the game stopped: on stderr, and in a message box when windowed.
void ReportFailure(const std::string& reason, bool headless);
