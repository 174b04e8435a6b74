#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/OfferWall.h"

namespace engine {

inline constexpr const char* kOfferWallLogFileName = "offerwall.log";

// The desktop offer wall: every report becomes one JSON line appended to a file,
// {"t":"2024-05-01T12:34:56.789Z","user_level":3} or {"t":...,"event":"STAGE_03","value":0},
// flushed at once so a crash loses nothing already reported.
class OfferWallEventLog : public OfferWall {
public:
    // Throws std::runtime_error naming the file when it cannot be opened for appending.
    explicit OfferWallEventLog(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    void SetUserLevel(int level) override;
    void SendEvent(const std::string& name, int value) override;

private:
    void Append(nlohmann::ordered_json entry);

    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace engine
