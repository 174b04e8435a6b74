#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/autoplay/Finger.h"
#include "app/autoplay/Mischief.h"
#include "app/autoplay/PlayChecks.h"
#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Runtime;
}
class BuyObject;

// A player for the shop: it watches the screen and acts only by touches, order after order,
// until the stage is cleared and left; then it prints the stage's summary line. Each step
// waits for what it needs to see and gives up after a while, naming the step and what it
// waited for.
class AutoplayBot {
public:
    // `scene` is the stage to play; from a front-end scene (the splash, the loading scene,
    // the map) the bot goes through the title and the map to every stage in turn.
    // With `mischief`, between its own steps it also plays like a child who does everything
    // wrong (see Mischief). Either way it watches the PlayChecks and stops at the first
    // broken one.
    AutoplayBot(engine::Runtime& runtime, std::string scene, int loops, std::uint32_t seed,
                bool mischief = false);

    // Called before each frame: pushes that frame's touches. False once the run is over.
    bool BeforeFrame();
    // 0 when every stage was played to its end, 1 when the bot got stuck.
    int status() const { return status_; }
    // The run has ended, played out or stuck.
    bool over() const { return over_; }

private:
    struct Step {
        std::string name;
        std::string waitsFor;
        std::function<void()> act;   // once, as the step begins
        std::function<bool()> done;  // polled once the finger is still
        std::function<void()> then;  // once done; may add steps
        float timeout = 10;
    };
    struct Tally {
        int served = 0, matches = 0, mismatches = 0, specials = 0;
        int coins = 0, startScore = 0, startFrame = 0;
        long peakKiB = 0;  // the most resident memory seen while the stage was on
        std::chrono::steady_clock::time_point startWall;
    };

    void Add(Step step) { steps_.push_back(std::move(step)); }
    // Runs `step` next, before the steps already planned.
    void AddNext(Step step) { steps_.push_front(std::move(step)); }
    void Wait(std::string name, float seconds);
    void OpenStage();
    void NextCustomer();
    void Serve(BuyObject& customer, const OrderData& asked);
    // The ways to put scoop number `scoops` of `flavour` into the container on the rack.
    Step TapTub(const std::string& flavour, int scoops, bool pint);
    void SwipeGestureScoop(const std::string& flavour, int scoops, bool pint);
    void ScoopInCraftPopup(const std::string& flavour, int scoops, bool pint);
    void TapPopupPart(const std::string& name);
    OrderData Plan(const OrderData& asked);
    void Leave();
    // The map: from the title to the store of the next stage.
    void ToMap();
    void FindStore(int tries);
    void OpenStore(int tries);
    void TapButton(const std::string& name);
    // An ad card in the way is closed as a child would, whatever the step.
    void CloseAnAd();
    void PrintSummary();
    void PrintUse();
    bool Stuck(const Step& step);
    // The active object by name; when there is none the step gets stuck on it.
    engine::GameObject* Seen(const std::string& name);
    void TapOn(const std::string& name, engine::Vec2 worldOffset = {});
    void DragOntoRack(const std::string& name);
    // Tap or drag: a child does both.
    bool Coin();

    engine::Runtime& runtime_;
    std::string stage_;
    int loopsLeft_;
    // From the title through every stage, not one stage alone.
    bool tour_ = false;
    double lastAdTap_ = -1;
    int tourStage_ = 1;
    std::mt19937 random_;
    Finger finger_;
    std::deque<Step> steps_;
    std::string missing_;
    bool stepStarted_ = false;
    double stepStart_ = 0, lastTry_ = 0;
    int status_ = 0;
    bool over_ = false;

    std::optional<Mischief> mischief_;
    PlayChecks checks_;

    Tally tally_;
    int customersSeen_ = 0;
    int ordersBuilt_ = 0;
    // The containers, tools, spoons, toppings and decorations used in this run.
    std::set<std::string> used_;
    bool topped_ = false;
};
