/*
 * Records log messages by swapping spdlog's default logger for a copy with one more sink, and puts
 * the former logger back on destruction. The readers take a snapshot from the sink, so messages
 * logged later do not change a result already returned.
 */
#include "engine/services/LogCapture.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> lines() {
        // The base class holds this same mutex while it calls sink_it_, so reading is safe against
        // logging from other threads.
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view into the logger's buffer, so the text has to be copied.
        lines_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> lines_;
};

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    const auto level = spdlog::level::to_string_view(line.level);
    return out << std::string(level.data(), level.size()) << ": " << line.text;
}

LogCapture::LogCapture()
    : sink_(std::make_shared<Sink>()), previous_(spdlog::default_logger()) {
    // The sink goes on a clone because adding it to the previous logger would leave it there after
    // the capture ends.
    auto tee = previous_->clone(previous_->name());
    tee->sinks().push_back(sink_);
    spdlog::set_default_logger(std::move(tee));
}

LogCapture::~LogCapture() { spdlog::set_default_logger(previous_); }

std::vector<LogLine> LogCapture::lines() const { return sink_->lines(); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> texts;
    for (auto& line : sink_->lines()) texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> texts;
    for (auto& line : sink_->lines())
        if (line.level == spdlog::level::err) texts.push_back(std::move(line.text));
    return texts;
}

}  // namespace engine
