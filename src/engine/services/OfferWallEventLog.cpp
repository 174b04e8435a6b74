/*
 * Writes offer-wall reports to a file opened once, in append mode, so earlier runs are kept. Both
 * kinds of report are stamped with the UTC time and go through Append, which writes one line and
 * checks the result.
 */
#include "engine/services/OfferWallEventLog.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <utility>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr int kHighestUserLevel = 9;

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm counts years from 1900 and months from 0, so 124 and 4 print as 2024-05.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

OfferWallEventLog::OfferWallEventLog(std::filesystem::path path)
    : path_(std::move(path)), out_(path_, std::ios::app | std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot open the offer-wall log " + path_.string());
}

void OfferWallEventLog::SetUserLevel(int level) {
    if (level < 0 || level > kHighestUserLevel) {
        spdlog::warn("OfferWall: user level {} is outside 0..{}; recorded as given", level,
                     kHighestUserLevel);
    }
    Append({{"t", UtcNow()}, {"user_level", level}});
}

void OfferWallEventLog::SendEvent(const std::string& name, int value) {
    Append({{"t", UtcNow()}, {"event", name}, {"value", value}});
}

void OfferWallEventLog::Append(nlohmann::ordered_json entry) {
    // A name that is not UTF-8 still gets its line, with the bad bytes replaced.
    const std::string line =
        entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // A stream that failed once ignores further output until its state is cleared; this gives each
    // entry a new try.
    out_.clear();
    out_ << line << '\n';
    // Output is buffered, so a full disk may show only at the flush, which therefore comes before
    // the check.
    out_.flush();
    if (!out_) spdlog::error("OfferWall: could not write to {}: {}", path_.string(), line);
}

}  // namespace engine
