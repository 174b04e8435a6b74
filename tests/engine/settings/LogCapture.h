/*
 * Swaps spdlog's default logger for one that writes to a ring buffer, and puts the earlier logger
 * back on destruction.
 */
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

// Sends the engine log into memory while it lives, so tests can see what was reported.
class LogCapture {
public:
    // The buffer keeps the newest 256 messages and overwrites older ones. previous_ is read before
    // the body swaps the loggers, so it holds the one to restore.
    LogCapture()
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)),
          previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::vector<std::string> Messages(spdlog::level::level_enum level) const {
        std::vector<std::string> messages;
        for (const auto& message : sink_->last_raw()) {
            if (message.level != level) continue;
            // The payload is a view with no promised terminating NUL, so it is copied by pointer
            // and size.
            messages.emplace_back(message.payload.data(), message.payload.size());
        }
        return messages;
    }
    std::vector<std::string> Errors() const { return Messages(spdlog::level::err); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};
