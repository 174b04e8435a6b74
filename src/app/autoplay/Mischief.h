#pragma once

#include <random>
#include <string>

#include "app/autoplay/Finger.h"

namespace engine {
class Runtime;
}

// A child who does everything wrong, between the bot's own steps: taps on the advert card,
// its ▶ and its close button before it shows, on the popup button while a scoop flies, on a
// coin in flight and on the props; bursts of taps on a tub, a finger held down, the back key
// at random moments and sometimes twice. Never twice on the map (that quits the game), and
// never twice in the middle of a stage (that leaves it): twice only on the clear and under
// an advert. It acts only by touches and the back key, like the bot.
class Mischief {
public:
    Mischief(engine::Runtime& runtime, std::mt19937& random, Finger& finger);

    // Called each frame the bot's finger is idle: may start one prank.
    void MaybeAct();
    // Pranks played so far.
    int pranks() const { return pranks_; }
    // When a prank last gave the shop work of its own (a tub burst queues one more scoop), or
    // long ago.
    double lastWorkGiven() const { return lastWorkGiven_; }
    // What a prank found broken, or empty.
    const std::string& broken() const { return broken_; }

private:
    void PressBack();
    static bool ShopWorks();
    bool Chance(float p);
    bool TapObject(const std::string& name, float up = 0);
    void AdvertPrank();
    void StagePrank();
    void MapPrank();

    engine::Runtime& runtime_;
    std::mt19937& random_;
    Finger& finger_;
    double nextPrank_ = 0;
    double lastBack_ = -100;
    double lastWorkGiven_ = -100;
    int pranks_ = 0;
    bool tappedPopupButton_ = false;
    bool secondBackDue_ = false;
    std::string broken_;
};
