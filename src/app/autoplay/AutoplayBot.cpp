/*
 * Plays the game by touches alone and reports how it went. The plan is a queue of steps, each with
 * an action, a condition to wait for, a follow-up and a time limit. BeforeFrame works through the
 * front of the queue once a frame, and follow-ups append the next steps: map, store, stage, then
 * one customer after another until the exit. Plan bends orders so that everything in the game gets
 * used, which used_ records across all stages. A step that outlasts its limit, a failed check or a
 * game failure ends the run with status 1; an empty queue ends it normally.
 */
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "app/autoplay/ShopView.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"

namespace {

namespace view = shop_view;

// The order matters to Plan, which makes a wrong container by taking the next of these three in
// turn.
const std::vector<std::string> kContainers = {"Corn", "Cup", "Pint"};
constexpr const char* kScoopTool = "scoop tool";
constexpr const char* kPaddle = "paddle";
constexpr const char* kGestureScoop = "gesture scoop";
constexpr const char* kCraftPopup = "craft popup";
constexpr const char* kSpoons = "spoons";
// Everything a run should have touched at least once.
const std::vector<std::string> kEverything = {
    "Corn",  "Cup",   "Pint",  kScoopTool, kPaddle, kGestureScoop, kCraftPopup,
    kSpoons, "candy", "stick", "syrup",    "clock", "tissue box"};
struct Topping {
    const char* kind;
    const char* dispenser;
    engine::Vec2 touch;  // where its picture is, from the dispenser's origin
};
const Topping kToppings[] = {{"candy", "CandyDispenser", {0, 0}},
                             {"stick", "StickDispenser", {0, 0}},
                             {"syrup", "SyrupDispenser", {0, 2.5f}}};
// Above the rack's foot, where a container is dropped.
constexpr engine::Vec2 kOnRack{0, 1.0f};
// The middle of a customer's serving area.
constexpr engine::Vec2 kServingArea{0, 1.73f};
// With mischief, a step whose try came to nothing is tried again after this long.
constexpr double kRetryAfter = 2.5;

double Now() { return engine::Time::timeAsDouble(); }

// The second number in the file is the resident size in pages, counted here as 4 KiB each, so
// 25000 pages give 100000 KiB. Where the file does not exist both numbers stay 0 and so does the
// result.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Runtime& runtime, std::string scene, int loops, std::uint32_t seed,
                         bool mischief)
    : runtime_(runtime), stage_(std::move(scene)), loopsLeft_(loops), random_(seed),
      checks_(runtime) {
    if (mischief) mischief_.emplace(runtime, random_, finger_);
    // A scene that is itself a stage is played directly. The title, loading and map scenes start a
    // tour instead, which enters Stage1 to Stage5 through the map as a player would.
    if (stage_ != "Splash" && stage_ != "LoadingScene" && stage_ != "StageSelectScene") {
        OpenStage();
        return;
    }
    tour_ = true;
    stage_ = "Stage1";
    ToMap();
}

// An advert can come up during any step, so this is no step of its own but runs every frame beside
// the queue. It waits for an idle finger so as not to cut into a gesture, and leaves half a second
// between taps for the card to react.
void AutoplayBot::CloseAnAd() {
    const engine::GameObject* card = view::Find("HouseAd");
    const engine::Transform* close = card ? card->transform().Find("Close") : nullptr;
    if (!close || !close->gameObject().activeInHierarchy() || !finger_.idle() ||
        Now() - lastAdTap_ < 0.5)
        return;
    if (const auto at = view::ButtonPointOf(close->gameObject())) {
        finger_.Tap(*at);
        lastAdTap_ = Now();
    }
}

// A missing button is not an error here: the name goes into missing_, and BeforeFrame ends the run
// with it after the step's first try.
void AutoplayBot::TapButton(const std::string& name) {
    engine::GameObject* button = Seen(name);
    if (!button) return;
    if (const auto at = view::ButtonPointOf(*button))
        finger_.Tap(*at);
    else
        missing_ = "\"" + name + "\" as a button";
}

void AutoplayBot::ToMap() {
    // The title comes first after the start; back from a stage the map is there at once.
    Add({"wait for the title or the map",
         "the start button (StartButton) on the title, or the map's arrow (RightArrow)",
         {},
         [this] {
             return runtime_.activeScene().name() == "StageSelectScene" &&
                    (view::Find("StartButton") || view::Find("RightArrow"));
         },
         [this] {
             if (view::Find("StartButton")) {
                 Wait("look at the title", 1.5f);
                 // A step with no condition is over as soon as the finger is idle again, that is,
                 // when the tap has been played out.
                 Add({"tap start", "", [this] { TapButton("StartButton"); }, {}, {}, 1});
             }
             Wait("watch the map", 1.0f);
             FindStore(0);
         },
         30});
}

// Scrolls the map until the store of the current tour stage is within reach, looking again after
// each arrow tap. Every look is a step of its own that queues the next one.
void AutoplayBot::FindStore(int tries) {
    const std::string store = "Store" + std::to_string(tourStage_);
    auto onScreen = [this, store] {
        const engine::GameObject* go = view::Find(store);
        if (!go) return 0;
        const float x = view::PointOf(*go).x, width = static_cast<float>(runtime_.render().width());
        // The outer 15 % on each side count as off the screen: at a width of 1000, x = 100 gives
        // -1, x = 900 gives 1 and x = 500 gives 0. A store that is not found also gives 0, so
        // callers have to look for it separately.
        return x < 0.15f * width ? -1 : x > 0.85f * width ? 1 : 0;
    };
    Add({"find " + store, "\"" + store + "\" on the map",
         [this, onScreen] {
             if (const int side = onScreen()) TapButton(side > 0 ? "RightArrow" : "LeftArrow");
         },
         [this] { return Now() - stepStart_ >= 1.0; },
         [this, onScreen, tries, store] {
             // Looks number 0 to 12 are allowed, thirteen in all. After that a step is queued
             // whose condition is never true and whose limit is 0, which makes BeforeFrame report
             // the store as the thing waited for.
             if (onScreen() == 0 && view::Find(store))
                 OpenStore(0);
             else if (tries < 12)
                 FindStore(tries + 1);
             else
                 Add({"find " + store,
                      "\"" + store + "\" on the map",
                      {},
                      [] { return false; },
                      {},
                      0});
         },
         3});
}

// Taps the store and sees whether the map goes away, up to five times. Leaving the map is enough
// here, as a loading scene may come in between; OpenStage waits for the stage itself.
void AutoplayBot::OpenStore(int tries) {
    const std::string store = "Store" + std::to_string(tourStage_);
    Add({"open " + store, "the scene " + stage_ + " after a tap on \"" + store + "\"",
         [this, store] { TapOn(store); },
         [this] {
             // The condition also turns true after 3 s, before the limit of 5 s, so a tap that did
             // nothing leads to another try and not to a stuck run.
             return runtime_.activeScene().name() != "StageSelectScene" || Now() - stepStart_ >= 3;
         },
         [this, tries] {
             if (runtime_.activeScene().name() != "StageSelectScene")
                 OpenStage();
             else if (tries < 4)
                 OpenStore(tries + 1);
             else
                 Add({"open Store" + std::to_string(tourStage_),
                      "the scene " + stage_,
                      {},
                      [] { return false; },
                      {},
                      0});
         },
         5});
}

// Called before each frame of the game; false means no further frame is wanted and status_ holds
// the result. One call finishes what steps it can, checks the game's state, then lets pranks, the
// advert tap and the finger act.
bool AutoplayBot::BeforeFrame() {
    if (over_) return false;
    if (!engine::Application::failure().empty()) {
        status_ = 1;
        over_ = true;
        return false;
    }
    // Steps that are done at once run in the same frame, up to the first that touches.
    for (int chained = 0; chained < 16 && !steps_.empty(); ++chained) {
        Step& step = steps_.front();
        if (!stepStarted_) {
            stepStarted_ = true;
            stepStart_ = lastTry_ = Now();
            missing_.clear();
            if (step.act) step.act();
            // What the action could not find replaces the step's general text, so the report names
            // the real obstacle.
            if (!missing_.empty()) {
                step.waitsFor = missing_;
                return Stuck(step);
            }
        }
        // While a gesture is being played neither the condition nor the time limit is looked at,
        // so a long drag is not judged halfway.
        if (!finger_.idle()) break;
        if (step.done && !step.done()) {
            // A wait for the shop at rest runs from the last work a prank gave it: that work
            // is the game doing as asked, not a trap; a trap outlasts the wait after it.
            const double since =
                mischief_ ? std::max(stepStart_, mischief_->lastWorkGiven()) : stepStart_;
            if (Now() - since > step.timeout) return Stuck(step);
            // Pranks may have spoilt the try (a tap refused while a prank's work ran): with
            // the shop at rest and nothing come of it, a child tries again.
            if (mischief_ && step.act && Now() - lastTry_ >= kRetryAfter && !view::Busy()) {
                lastTry_ = Now();
                // missing_ is not read after a repeated try. If the target is gone for the moment,
                // the step simply goes on waiting until its limit.
                step.act();
            }
            break;
        }
        // The follow-up is taken out before the step is removed, because it lives in that step.
        // Running it after the removal also means the steps it adds find a queue without the
        // finished one.
        auto then = std::move(step.then);
        steps_.pop_front();
        stepStarted_ = false;
        if (then) then();
    }
    // Nothing else marks the end of a run. A follow-up that should lead on must therefore queue
    // something before it returns.
    if (steps_.empty()) {
        over_ = true;
        return false;
    }
    std::string broken = checks_.Check();
    if (broken.empty() && mischief_) broken = mischief_->broken();
    if (!broken.empty()) {
        std::printf("autoplay: check failed in %s (customer %d of %d): %s\n", stage_.c_str(),
                    customersSeen_, view::CustomersInLineUp(), broken.c_str());
        std::fflush(stdout);
        status_ = 1;
        over_ = true;
        return false;
    }
    if (mischief_) mischief_->MaybeAct();
    // Memory is sampled only while the stage itself is active, so the map and loading scenes do
    // not raise the peak reported for it.
    if (runtime_.activeScene().name() == stage_)
        tally_.peakKiB = std::max(tally_.peakKiB, ResidentKiB());
    CloseAnAd();
    // The finger moves last, after the steps, the pranks and the advert tap have all had their
    // chance to start a gesture.
    finger_.Pump(runtime_.render().width(), runtime_.render().height());
    return true;
}

// Always returns false, so BeforeFrame can report and stop in one statement.
bool AutoplayBot::Stuck(const Step& step) {
    std::printf("autoplay: stuck in %s at \"%s\" (customer %d of %d): waited %.1f s for %s\n",
                stage_.c_str(), step.name.c_str(), customersSeen_, view::CustomersInLineUp(),
                Now() - stepStart_, step.waitsFor.c_str());
    std::fflush(stdout);
    status_ = 1;
    over_ = true;
    return false;
}

engine::GameObject* AutoplayBot::Seen(const std::string& name) {
    engine::GameObject* object = view::Find(name);
    if (!object) missing_ = "\"" + name + "\" on the screen";
    return object;
}

void AutoplayBot::TapOn(const std::string& name, engine::Vec2 worldOffset) {
    if (engine::GameObject* object = Seen(name))
        finger_.Tap(view::TouchPointOf(*object, false, worldOffset));
}

// Both ends are looked up before anything is dragged. If both are missing, the rack is the one
// reported, since it is noted last.
void AutoplayBot::DragOntoRack(const std::string& name) {
    engine::GameObject* object = Seen(name);
    const IceCreamRackObject* rack = view::Rack();
    if (!rack) missing_ = "the rack (IceCreamRack)";
    if (object && rack)
        finger_.Drag(view::TouchPointOf(*object, true), view::PointOf(rack->gameObject(), kOnRack),
                     20);
}

bool AutoplayBot::Coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

// The limit lies a second past the wait, so the condition is met first: a wait of 0.5 s has a
// limit of 1.5 s.
void AutoplayBot::Wait(std::string name, float seconds) {
    Add({std::move(name),
         "time to pass",
         {},
         [this, seconds] { return Now() - stepStart_ >= seconds; },
         {},
         seconds + 1});
}

void AutoplayBot::OpenStage() {
    Add({"open the shop",
         "the scene " + stage_ + " with its rack (IceCreamRack)",
         {},
         [this] { return runtime_.activeScene().name() == stage_ && view::Rack(); },
         [this] {
             // The tally starts afresh only when the stage is there with its rack, which keeps
             // loading out of its frames and wall time. used_ is left alone because it covers the
             // whole run, not one stage.
             tally_ = {};
             tally_.startScore = view::Score();
             tally_.startFrame = engine::Time::frameCount();
             tally_.startWall = std::chrono::steady_clock::now();
             customersSeen_ = 0;
         },
         10});
    Add({"tap the clock",
         "",
         [this] { TapOn("Clock_Object"); },
         {},
         [this] { used_.insert("clock"); },
         1});
    Wait("watch the clock", 0.5f);
    Add({"tap the tissue box",
         "",
         [this] { TapOn("Tissue_Object"); },
         {},
         [this] { used_.insert("tissue box"); },
         1});
    Wait("watch the tissue box", 0.5f);
    NextCustomer();
}

void AutoplayBot::NextCustomer() {
    Add({"wait for a customer",
         "a seated customer (IceCream_Sell) showing its order bubble (OrderBox), or the exit "
         "sign (ExitIcon)",
         {},
         [] { return view::WaitingCustomer() || view::ExitSignShown(); },
         [this] {
             // A waiting customer comes before the exit sign. Serve queues NextCustomer again as
             // its last act, and this loop ends only when no customer is waiting and the follow-up
             // chooses Leave.
             if (BuyObject* customer = view::WaitingCustomer())
                 Serve(*customer, *view::OrderShown(*customer));
             else
                 Leave();
         },
         45});
}

// Decides what is really made for an order. It starts from what was asked, may put in a mistake or
// an unused container, then adds what the unused tools need. The rules for cones come late because
// the container can change up to that point.
OrderData AutoplayBot::Plan(const OrderData& asked) {
    OrderData build = asked;
    // The present customer is counted in: with 5 in the line-up and 3 served, 2 remain. It is kept
    // at 1 or more.
    const int remaining = std::max(1, view::CustomersInLineUp() - tally_.served);
    std::vector<std::string> unused;
    for (const auto& c : kContainers)
        if (!used_.count(c)) unused.push_back(c);
    // An order that already asks for an unused container can stand, as filling it ticks one off.
    // Otherwise one is forced only when time runs short, for example with two containers unused
    // and two customers left.
    const bool askedUnused =
        std::find(unused.begin(), unused.end(), asked.container) != unused.end();
    const std::vector<std::string> flavours = view::TubFlavours();

    if (!unused.empty() && !askedUnused && static_cast<int>(unused.size()) >= remaining) {
        // Every container once a run, even when nobody asks for it.
        build.container = unused.front();
    } else if (std::uniform_real_distribution<float>(0, 1)(random_) < 0.15f) {
        // Sometimes a child gets it wrong.
        switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
            case 0: {
                const auto at = std::find(kContainers.begin(), kContainers.end(), asked.container);
                // Asked for a Pint, index 2, this gives (2 + 1) % 3 = 0, a Corn. A container that
                // is not in the list also leads to index 0.
                const auto next = at == kContainers.end() ? 0 : (at - kContainers.begin() + 1) % 3;
                build.container = kContainers[static_cast<std::size_t>(next)];
                break;
            }
            case 1:
                // With a single flavour the next one round would be the same again, so a wrong
                // scoop needs at least two tubs.
                if (!build.iceCreamList.empty() && flavours.size() > 1) {
                    auto& scoop = build.iceCreamList[std::uniform_int_distribution<std::size_t>(
                        0, build.iceCreamList.size() - 1)(random_)];
                    const auto at = std::find(flavours.begin(), flavours.end(), scoop);
                    const auto i = at == flavours.end() ? 0 : (at - flavours.begin() + 1);
                    scoop = flavours[static_cast<std::size_t>(i) % flavours.size()];
                }
                break;
            default:
                // The count runs 0, 1, 2, 3 and back to 0. For a cone this mistake is undone
                // below, where its spoons are set to 0.
                build.spoonCount = (build.spoonCount + 1) % 4;
                break;
        }
    }
    // An empty container cannot be handed over.
    if (build.iceCreamList.empty() && !flavours.empty()) build.iceCreamList.push_back(flavours[0]);
    // The gesture scoop and the craft popup take the scoops after the first: near the end of
    // a run that has not used them yet, an order gets the scoops they need.
    const std::size_t specials =
        (used_.count(kGestureScoop) ? 0 : 1) + (used_.count(kCraftPopup) ? 0 : 1);
    // One scoop is the plain first one and each unused special needs one more. With both unused,
    // an order of one scoop grows to three; the added flavours follow the tub order, starting from
    // the current scoop count.
    while (specials > 0 && remaining <= 2 && build.iceCreamList.size() < 1 + specials &&
           !flavours.empty())
        build.iceCreamList.push_back(flavours[build.iceCreamList.size() % flavours.size()]);
    // A cone gets no spoons, so the last customer of the stage gets a cup if spoons have not been
    // used yet.
    if (!used_.count(kSpoons) && remaining == 1 && build.container == "Corn")
        build.container = "Cup";
    if (build.container == "Corn") build.spoonCount = 0;
    if (!used_.count(kSpoons) && build.container != "Corn" && build.spoonCount == 0 &&
        remaining <= 2)
        build.spoonCount = 1;
    return build;
}

// Queues the whole service of one customer at once, from container to coin, and then the wait for
// the next. The steps run many frames later, so they capture copies and never the two references
// passed in.
void AutoplayBot::Serve(BuyObject& customer, const OrderData& asked) {
    const OrderData build = Plan(asked);
    const int number = ++customersSeen_;
    // The customer may be gone by the time the later steps run. The Ref can be tested for that,
    // which a plain reference could not.
    engine::Ref<BuyObject> buyer(&customer);
    const std::string who = "customer " + std::to_string(number);

    const std::string shelf = "Shelf_" + build.container;
    Add({"pick the " + build.container,
         "the " + build.container + " on the rack (IceCreamRack) and the shop at rest",
         [this, shelf] {
             // Tap and drag are both ways to bring the container to the rack. The choice is made
             // when the action runs, so a repeated try may use the other one.
             if (Coin())
                 TapOn(shelf);
             else
                 DragOntoRack(shelf);
         },
         [kind = build.container] { return view::ContainerOnRack() == kind && !view::Busy(); },
         [this, kind = build.container] { used_.insert(kind); }, 6});
    // The first scoop by a tap on its tub, so each container has its tool; a later one, once
    // a run, by the gesture scoop and once in the craft popup.
    bool swiped = used_.count(kGestureScoop) > 0, crafted = used_.count(kCraftPopup) > 0;
    const bool pint = build.container == "Pint";
    for (std::size_t i = 0; i < build.iceCreamList.size(); ++i) {
        const std::string& flavour = build.iceCreamList[i];
        // The number waited for stops at 5: the third scoop waits for 3, a seventh would still
        // wait for 5.
        const int scoops = static_cast<int>(std::min<std::size_t>(i + 1, 5));
        // used_ changes only when a step ends, long after this loop has queued them all. The local
        // flag keeps two scoops of one order from both being planned as swipes.
        if (i > 0 && !swiped) {
            swiped = true;
            SwipeGestureScoop(flavour, scoops, pint);
        } else if (i > 0 && !crafted) {
            crafted = true;
            ScoopInCraftPopup(flavour, scoops, pint);
        } else {
            Add(TapTub(flavour, scoops, pint));
        }
    }
    // Each spoon waits for the running total, so the second is not taken before the first has
    // arrived.
    for (int s = 1; s <= build.spoonCount; ++s)
        Add({"spoon " + std::to_string(s),
             std::to_string(s) + " spoon(s) on the container (SpoonHolder)",
             [this] {
                 if (Coin())
                     TapOn("SpoonHolder");
                 else
                     DragOntoRack("SpoonHolder");
             },
             [s] { return view::SpoonsOnRack() >= s && !view::Busy(); },
             [this] { used_.insert(kSpoons); }, 4});

    std::vector<const Topping*> toppings;
    // One new kind per customer, in table order: the first gets candy, and stick follows once
    // candy has counted as used. Only when all kinds are used does chance decide.
    for (const Topping& t : kToppings)
        if (!used_.count(t.kind)) {
            toppings.push_back(&t);
            break;
        }
    if (toppings.empty() && std::uniform_real_distribution<float>(0, 1)(random_) < 0.4f) {
        const Topping& t = kToppings[std::uniform_int_distribution<int>(0, 2)(random_)];
        // One or two entries of the same topping; two mean that the same dispenser is tapped
        // twice.
        toppings.assign(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 2)(random_)),
                        &t);
    }
    for (const Topping* t : toppings)
        Add({std::string("topping ") + t->kind,
             "the topping to land (" + std::string(t->dispenser) + ")",
             [this, t] {
                 // Noted before the tap, because the follow-up must know whether there was ice
                 // cream for the topping to land on. Without a scoop the kind stays unused and is
                 // tried again with a later customer.
                 topped_ = view::ScoopsOnRack() > 0;
                 TapOn(t->dispenser, t->touch);
             },
             [] { return !view::Busy(); },
             [this, t] {
                 if (topped_) used_.insert(t->kind);
             },
             4});

    Add({"hand over to " + who, "the " + build.container + " in the hands of " + who + " (BuyArea)",
         [this, buyer] {
             const IceCreamRackObject* rack = view::Rack();
             const engine::GameObject* container = rack ? rack->iceCreamContainer() : nullptr;
             if (!container || !buyer) {
                 missing_ = "a container on the rack and the customer";
                 return;
             }
             if (Coin())
                 finger_.Tap(view::TouchPointOf(*container, false));
             else
                 finger_.Drag(view::TouchPointOf(*container, true),
                              view::PointOf(buyer->gameObject(), kServingArea), 24);
         },
         [buyer] { return !buyer || view::Served(*buyer); },
         [this, buyer] {
             ++tally_.served;
             // "sat2" is counted as a match and "sat1" as a mismatch. Any other face, and a
             // customer already gone, falls under special reactions, so the three numbers add up
             // to the customers served.
             const std::string face = buyer ? view::Reaction(*buyer) : "";
             if (face == "sat2")
                 ++tally_.matches;
             else if (face == "sat1")
                 ++tally_.mismatches;
             else
                 ++tally_.specials;
         },
         8});
    Add({"collect the coin",
         "the coin (Reward_Object) to fly into the purse",
         [this] {
             // With no coin on the counter nothing is tapped and the condition holds at once, so
             // the step passes without a wait.
             if (view::CoinsOnCounter() > 0) TapOn("Reward_Object");
         },
         [] { return view::CoinsOnCounter() == 0; },
         {},
         6});
    NextCustomer();
}

// Returns the step without queueing it, because Serve appends it while a missed swipe has to put
// it in front.
AutoplayBot::Step AutoplayBot::TapTub(const std::string& flavour, int scoops, bool pint) {
    return {"scoop " + flavour,
            std::to_string(scoops) + " scoop(s) on the rack and the scoop tool and paddle at home",
            [this, flavour] { TapOn("Tub_" + flavour); },
            [scoops] { return view::ScoopsOnRack() >= scoops && !view::Busy(); },
            [this, pint] { used_.insert(pint ? kPaddle : kScoopTool); },
            12};
}

void AutoplayBot::SwipeGestureScoop(const std::string& flavour, int scoops, bool pint) {
    Add({"swipe " + flavour + " with the gesture scoop",
         "the gesture scoop (GestureScoopStand), the zones of Tub_" + flavour + " and the rack",
         [this, flavour] {
             engine::GameObject* stand = Seen("GestureScoopStand");
             const auto top = view::TubZonePoint(flavour, "Top");
             const auto bottom = view::TubZonePoint(flavour, "Bottom");
             const IceCreamRackObject* rack = view::Rack();
             // Seen has already noted the stand as missing, so returning is enough to make the
             // step fail.
             if (!stand) return;
             if (!top || !bottom || !rack) {
                 missing_ = "the top and bottom zones of Tub_" + flavour + " and the rack";
                 return;
             }
             // Off the stand towards the tub, down across it from top to bottom, onto the rack.
             const engine::Vec2 from = view::TouchPointOf(*stand, true);
             // The second point lies 15 % of the way to the tub: from x = 100 towards x = 300 that
             // is 130.
             finger_.Stroke({from, engine::Vec2::Lerp(from, *top, 0.15f), *top, *bottom,
                             view::PointOf(rack->gameObject(), kOnRack)},
                            10, 3);
         },
         [this] { return Now() - stepStart_ >= 0.2; },
         [this, flavour, scoops, pint] {
             // The step ends by time and not by scoop count, so a miss can be told apart here. The
             // replacement goes to the front of the queue because the spoons, toppings and
             // handover are already waiting there and need this scoop first.
             if (view::ScoopsOnRack() >= scoops)
                 used_.insert(kGestureScoop);
             else
                 AddNext(TapTub(flavour, scoops, pint));  // the swipe missed: a tap then
         },
         6});
}

void AutoplayBot::TapPopupPart(const std::string& name) {
    if (engine::GameObject* part = view::PopupPart(name))
        finger_.Tap(view::TouchPointOf(*part, false));
    else
        missing_ = "\"" + name + "\" in the open craft popup";
}

// Makes one scoop inside the popup: open it, choose the flavour, take the tool, load it at the
// large tub, empty it and close. The order is fixed, since each tap relies on the state the one
// before it left. A pint uses the paddle, other containers the scoop.
void AutoplayBot::ScoopInCraftPopup(const std::string& flavour, int scoops, bool pint) {
    const std::string tool = pint ? "PopupPaddle" : "PopupScoop";
    Add({"open the craft popup",
         "the craft popup (OpenCraftPopup) open with its large tub (MainIceCream)",
         [this] { TapOn("OpenCraftPopup"); },
         [this] { return view::PopupPart("MainIceCream") && Now() - stepStart_ >= 0.5; },
         {},
         4});
    Add({"choose " + flavour + " in the craft popup",
         "",
         [this, flavour] { TapPopupPart("Popup_" + flavour); },
         {},
         {},
         1});
    Add({"take up the popup's " + tool, "", [this, tool] { TapPopupPart(tool); }, {}, {}, 1});
    Add({"scoop " + flavour + " from the large tub",
         "a scoop of " + flavour + " on " + tool,
         [this] { TapPopupPart("MainIceCream"); },
         [pint] { return view::PopupToolLoaded(pint); },
         {},
         5});
    // The same tool is tapped a second time, now loaded. Waiting until it is idle again keeps the
    // closing tap from coming in the middle of its movement.
    Add({"drop " + flavour + " into the popup's container",
         std::to_string(scoops) + " scoop(s) in the popup's container and " + tool + " at rest",
         [this, tool] { TapPopupPart(tool); },
         [scoops, pint] { return view::ScoopsInPopup() >= scoops && view::PopupToolIdle(pint); },
         {},
         5});
    Add({"close the craft popup",
         std::to_string(scoops) + " scoop(s) back on the rack and the popup closed",
         [this] { TapPopupPart("Close"); },
         [scoops] {
             // Two things must be true besides the popup being gone: the scoops show on the rack
             // and the shop is at rest, so the next step starts from a settled state.
             return !view::PopupPart("MainIceCream") && view::ScoopsOnRack() >= scoops &&
                    !view::Busy();
         },
         [this] { used_.insert(kCraftPopup); }, 4});
}

void AutoplayBot::Leave() {
    Add({"leave through the exit", "the scene to leave " + stage_,
         [this] {
             // The score is read while the stage is still up. Only the difference counts, as the
             // score may not start at 0.
             tally_.coins = view::Score() - tally_.startScore;
             TapOn("ExitIcon");
         },
         [this] { return runtime_.activeScene().name() != stage_; },
         [this] {
             // The summary prints stage_, so it has to come before the lines below move on to the
             // next stage.
             PrintSummary();
             // A tour uses up one loop only after Stage5, so two loops mean ten stages. A single
             // stage is simply loaded again for each loop.
             if (tour_ && tourStage_ < 5) {
                 stage_ = "Stage" + std::to_string(++tourStage_);
                 ToMap();
             } else if (--loopsLeft_ > 0) {
                 if (tour_) {
                     tourStage_ = 1;
                     stage_ = "Stage1";
                     ToMap();
                 } else {
                     runtime_.LoadScene(stage_);
                     OpenStage();
                 }
             } else {
                 // Every run ends back on the map, with no advert in the way.
                 Add({"back on the map", "the map (StageSelectScene) and no advert card",
                      {},
                      [this] {
                          return runtime_.activeScene().name() == "StageSelectScene" &&
                                 !view::Find("HouseAd");
                      },
                      [this] { PrintUse(); }, 10});
             }
         },
         10});
}

void AutoplayBot::PrintSummary() {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - tally_.startWall).count();
    std::printf(
        "%s: customers served %d, matches %d, mismatches %d, special reactions %d, coins %d, "
        "frames %d, wall time %.2f s, rss peak %ld KiB\n",
        stage_.c_str(), tally_.served, tally_.matches, tally_.mismatches, tally_.specials,
        tally_.coins, engine::Time::frameCount() - tally_.startFrame, wall, tally_.peakKiB);
    std::fflush(stdout);
}

// Sorts the fixed list of things into used and unused, keeping its order. It queues no further
// step, so after it BeforeFrame finds the queue empty and the run is over.
void AutoplayBot::PrintUse() {
    std::string used, unused;
    for (const std::string& thing : kEverything) {
        std::string& list = used_.count(thing) ? used : unused;
        list += (list.empty() ? "" : ", ") + thing;
    }
    std::printf("autoplay: used %s; never used %s\n", used.c_str(),
                unused.empty() ? "nothing" : unused.c_str());
    if (mischief_) std::printf("autoplay: mischief played %d pranks\n", mischief_->pranks());
    std::fflush(stdout);
}
