#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/Ads.h"

namespace engine {

class GameObject;
class HouseAdCard;

// The desktop's ad network: our own full-screen card (the template "Ads/HouseAd"), ready a
// short while after a load is asked for. Only the house network fills; the others never
// have an ad on the desktop. Closing the card ends the ad as an interstitial completed.
class HouseAds final : public Ads {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr const char* kCardTemplate = "Ads/HouseAd";

    HouseAds() = default;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;
    // A card still up when the network goes no longer reports to it.
    ~HouseAds() override;

    void Initialize() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    bool IsInterstitialReady(int network, const std::string& placement) override;
    void LoadInterstitial(int network, const std::string& placement) override;
    void ShowInterstitial(int network, const std::string& placement) override;

private:
    bool initialized_ = false;
    // Per network: the game time at which its requested ad is loaded.
    std::map<int, float> readyAt_;
    std::vector<Ref<HouseAdCard>> cards_;
};

// The card of a house ad: its close button appears after closeDelay seconds; pressing it
// (the operation "Close"), or the back key once it shows, removes the card and ends the ad.
// While it is up the game underneath gets no touch and no back key, as under a real
// network's full-screen ad.
class HouseAdCard final : public Behaviour {
public:
    Ref<GameObject> closeButton;
    float closeDelay = 2.0f;
    std::function<void()> onClosed;

    void Close();
    void Reflect(Fields& f) override;
    void Methods(MethodTable& m) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float shownFor_ = 0;
    bool closed_ = false;
    bool covering_ = false;
};

}  // namespace engine
