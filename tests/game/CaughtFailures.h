#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "engine/services/LogCapture.h"

// While alive, keeps what the game's caught failures send to TaviDebugger::Log (the engine
// log at debug level, which is otherwise filtered out).
class CaughtFailures {
public:
    std::vector<std::string> texts() const {
        std::vector<std::string> texts;
        for (const auto& line : capture_.lines())
            if (line.level == spdlog::level::debug) texts.push_back(line.text);
        return texts;
    }

private:
    // Lowers the level of the logger the capture copies, and restores it after the capture.
    struct DebugLevel {
        spdlog::level::level_enum previous = spdlog::default_logger()->level();
        DebugLevel() { spdlog::default_logger()->set_level(spdlog::level::debug); }
        ~DebugLevel() { spdlog::default_logger()->set_level(previous); }
    };
    DebugLevel level_;
    engine::LogCapture capture_;
};
