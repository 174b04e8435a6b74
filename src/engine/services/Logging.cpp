/*
 * Builds the engine's logger from a stderr sink and, if the file opens, a rotating file sink, then
 * installs it as spdlog's default for all later logging calls.
 */
#include "engine/services/Logging.h"

#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

void InitLogging(const std::filesystem::path& dataFolder) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    const auto file = dataFolder / kLogFileName;
    std::string fileProblem;
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            file.string(), kLogFileMaxBytes, kLogFileBackups));
    } catch (const spdlog::spdlog_ex& e) {
        // Kept for later, because the warning should go out through the new logger, which is
        // installed only further down.
        fileProblem = e.what();
    }

    auto logger = std::make_shared<spdlog::logger>("icecream", sinks.begin(), sinks.end());
    logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
    // A crash should not take the last lines with it; the engine log is not chatty.
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));

    if (!fileProblem.empty()) {
        spdlog::warn("log file {} unavailable, logging to stderr only: {}", file.string(),
                     fileProblem);
    }
}

}  // namespace engine
