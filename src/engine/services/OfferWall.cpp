#include "engine/services/OfferWall.h"

#include <utility>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

class LoggingOfferWall : public OfferWall {
public:
    void SetUserLevel(int level) override { spdlog::info("OfferWall: user level {}", level); }
    void SendEvent(const std::string& name, int value) override {
        spdlog::info("OfferWall: event {} = {}", name, value);
    }
};

std::unique_ptr<OfferWall>& Installed() {
    static std::unique_ptr<OfferWall> wall = std::make_unique<LoggingOfferWall>();
    return wall;
}

}  // namespace

OfferWall::~OfferWall() = default;

OfferWall& OfferWall::Current() { return *Installed(); }

void OfferWall::SetCurrent(std::unique_ptr<OfferWall> wall) {
    // The former wall is destroyed here, so a reference taken earlier from Current must not be
    // used afterwards.
    Installed() = wall ? std::move(wall) : std::make_unique<LoggingOfferWall>();
}

}  // namespace engine
