#pragma once

#include <string>

namespace engine {
class Runtime;
}

// What must hold however a child plays, watched frame by frame by the bot: never two
// advert cards at once, no more ads than gated transitions, no notice up without its fade,
// no scoop on the rack that the craft record does not hold, every served customer seated in
// the stage-clear popup. It only looks at the game.
class PlayChecks {
public:
    explicit PlayChecks(engine::Runtime& runtime);

    // The first broken check's description, or empty while all hold.
    std::string Check();

private:
    std::string CheckAds();
    std::string CheckNotices();
    std::string CheckRack();
    std::string CheckClearPopup();

    engine::Runtime& runtime_;
    int adsAtStart_ = 0;
    // Scene changes between the map and a stage: each passed the advertising gate.
    int gatedTransitions_ = 0;
    std::string lastScene_;
    // Since when a notice has been up, and since when the rack has disagreed with its record.
    double noticeSince_ = -1, rackSince_ = -1;
};
