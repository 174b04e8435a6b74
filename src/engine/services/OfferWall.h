#pragma once

#include <memory>
#include <string>

namespace engine {

// The offer-wall SDK as the game sees it: it reports the player's user level (0..9) and
// named events with a value.
class OfferWall {
public:
    virtual ~OfferWall();
    virtual void SetUserLevel(int level) = 0;
    virtual void SendEvent(const std::string& name, int value) = 0;

    // The instance the game reports to; until one is set, one that only logs.
    static OfferWall& Current();
    // An empty pointer puts the logging one back.
    static void SetCurrent(std::unique_ptr<OfferWall> wall);
};

}  // namespace engine
