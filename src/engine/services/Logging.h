#pragma once

#include <cstddef>
#include <filesystem>

namespace engine {

inline constexpr const char* kLogFileName = "icecream.log";
inline constexpr std::size_t kLogFileMaxBytes = 1024 * 1024;
inline constexpr std::size_t kLogFileBackups = 1;  // icecream.log plus icecream.1.log

// Makes spdlog's default logger the engine log: stderr plus a rotating log file in the
// data folder. When the file cannot be opened the log goes on to stderr alone and says so.
void InitLogging(const std::filesystem::path& dataFolder);

}  // namespace engine
