#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Ads.h"

namespace engine::testing {

// An ads facade that tests script: networks are ready only when told, every load and show
// is recorded, and the test ends the ad shown (close, rewarded completion or skip).
class ScriptedAds final : public Ads {
public:
    void Initialize() override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsInterstitialReady(int network, const std::string&) override { return ready[network]; }
    void LoadInterstitial(int network, const std::string&) override { loads.push_back(network); }
    // Shows the ad: the network is no longer ready until the test says so again.
    void ShowInterstitial(int network, const std::string&) override {
        shows.push_back(network);
        ready[network] = false;
    }

    void SetReady(int network, bool isReady = true) { ready[network] = isReady; }
    // The ad shown last ends: the player closed it.
    void Close() { Raise(Event::InterstitialCompleted, LastShown(), kDefaultPlacement); }
    void CompleteRewarded() { Raise(Event::RewardedCompleted, LastShown(), kDefaultPlacement); }
    void SkipRewarded() { Raise(Event::RewardedSkipped, LastShown(), kDefaultPlacement); }

    bool initialized = false;
    std::map<int, bool> ready;
    std::vector<int> loads, shows;

private:
    int LastShown() const { return shows.empty() ? 0 : shows.back(); }
};

}  // namespace engine::testing
