/*
 * Plays the ad network with a card of its own, from load request to completion event. A load
 * records when the ad becomes ready; showing it uses up that entry and puts up the card. The card
 * covers input and rendering while enabled, and closing it calls back into the network, which
 * raises the completed event. The network must drop that callback before it goes, since the
 * callback holds a plain pointer to it.
 */
#include "engine/services/HouseAds.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace engine {

HouseAds::~HouseAds() {
    for (auto& card : cards_)
        if (HouseAdCard* c = card.get()) c->onClosed = nullptr;
}

bool HouseAds::IsInterstitialReady(int network, const std::string&) {
    auto it = readyAt_.find(network);
    return it != readyAt_.end() && Time::unscaledTime() >= it->second;
}

void HouseAds::LoadInterstitial(int network, const std::string&) {
    // A repeated load leaves the first ready time alone: asked at 10.0 and again at 10.3, the ad
    // is still ready at 10.5.
    if (network != static_cast<int>(AdNetwork::House) || readyAt_.count(network)) return;
    readyAt_[network] = Time::unscaledTime() + kLoadSeconds;
}

void HouseAds::ShowInterstitial(int network, const std::string& placement) {
    if (!IsInterstitialReady(network, placement)) {
        spdlog::warn("house ad: network {} has no ad loaded", network);
        return;
    }
    // Erased before the event can be raised, so a listener may ask for the next ad at once.
    readyAt_.erase(network);
    auto ended = [this, network, placement] {
        Raise(Event::InterstitialCompleted, network, placement);
    };
    GameObject* card = nullptr;
    try {
        if (GameObject* original = Runtime::Current().resources().LoadTemplate(kCardTemplate))
            card = Instantiate(*original);
    } catch (const std::exception& e) {
        // After an exception card is still null, so the path below ends the ad.
        spdlog::error("house ad: {}", e.what());
    }
    HouseAdCard* behaviour = card ? card->GetComponent<HouseAdCard>() : nullptr;
    if (!behaviour) {
        // Without its card the ad ends at once, so the game never waits for it.
        spdlog::error("house ad: no card to show from {}", kCardTemplate);
        if (card) Destroy(card);
        ended();
        return;
    }
    // Keeps the card through a scene change, so the ad can still be closed and report its end.
    DontDestroyOnLoad(card);
    behaviour->onClosed = ended;
    // Drops references to cards already destroyed, so the list does not grow with each ad.
    std::erase_if(cards_, [](const Ref<HouseAdCard>& c) { return !c; });
    cards_.emplace_back(behaviour);
}

void HouseAdCard::OnEnable() {
    shownFor_ = 0;
    if (GameObject* button = closeButton.get()) button->SetActive(false);
    // The flag pairs each AddCover with one RemoveCover, even if enabling is called twice.
    if (!covering_) {
        Runtime::Current().input().AddCover();
        Runtime::Current().render().AddCover();
    }
    covering_ = true;
}

void HouseAdCard::OnDisable() {
    if (covering_) {
        Runtime::Current().input().RemoveCover();
        Runtime::Current().render().RemoveCover();
    }
    covering_ = false;
}

void HouseAdCard::Update() {
    // Unscaled time, so the close button still appears when the game has stopped its own clock.
    shownFor_ += Time::unscaledDeltaTime();
    GameObject* button = closeButton.get();
    if (button && !button->activeSelf() && shownFor_ >= closeDelay) button->SetActive(true);
    // Before its close button shows, the back key cannot end the ad either.
    if (Runtime::Current().input().coveredBackKeyDown() && button && button->activeSelf())
        Close();
}

void HouseAdCard::Close() {
    // The button and the back key may both arrive before the card is gone; only the first ends the
    // ad.
    if (closed_) return;
    closed_ = true;
    Destroy(&gameObject());
    // Moved out first, so the callback runs from a local copy and the card keeps none; it is empty
    // if the network has gone.
    if (auto done = std::move(onClosed)) done();
}

void HouseAdCard::Reflect(Fields& f) {
    f("closeButton", closeButton);
    f("closeDelay", closeDelay);
}

// Makes Close reachable by name, which is how the template's button can call it.
void HouseAdCard::Methods(MethodTable& m) { m("Close", &HouseAdCard::Close); }

}  // namespace engine
