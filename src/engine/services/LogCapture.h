#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <spdlog/common.h>

namespace spdlog {
class logger;
}

namespace engine {

struct LogLine {
    spdlog::level::level_enum level;
    std::string text;  // the message as logged, without time or level

    bool operator==(const LogLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LogLine& line);

// For tests: while alive, every message sent to the default logger is also kept here
// (the other sinks still get it). Captures nest; destroy them in reverse order.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    // The texts logged at error level.
    std::vector<std::string> errors() const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace engine
