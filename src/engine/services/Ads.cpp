/*
 * Holds the one ad service the game talks to, created on first use, and passes each event to the
 * listeners subscribed for it, in the order they subscribed.
 */
#include "engine/services/Ads.h"

#include <algorithm>
#include <utility>

#include "engine/services/HouseAds.h"

namespace engine {
namespace {
std::unique_ptr<Ads>& Installed() {
    static std::unique_ptr<Ads> ads = std::make_unique<HouseAds>();
    return ads;
}
}  // namespace

Ads::~Ads() = default;

int Ads::Subscribe(Event event, Listener listener) {
    subscriptions_.push_back({nextId_, event, std::move(listener)});
    return nextId_++;
}

void Ads::Unsubscribe(int id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void Ads::Raise(Event event, int network, const std::string& placement) {
    // A listener may subscribe or unsubscribe while the event runs.
    const auto listeners = subscriptions_;
    for (const auto& s : listeners)
        if (s.event == event) s.listener(network, placement);
}

Ads& Ads::Current() { return *Installed(); }

void Ads::SetCurrent(std::unique_ptr<Ads> ads) {
    // The old facade is destroyed here together with its subscriptions, so references from Current
    // and ids from Subscribe do not carry over.
    Installed() = ads ? std::move(ads) : std::make_unique<HouseAds>();
}

}  // namespace engine
