#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The ads facade: interstitial ads from several networks, by number. Ads report their end
// through three events, each with the network and the placement.
class Ads {
public:
    enum class Event { InterstitialCompleted, RewardedCompleted, RewardedSkipped };
    using Listener = std::function<void(int network, const std::string& placement)>;
    static constexpr const char* kDefaultPlacement = "DefaultInterstitial";

    virtual ~Ads();
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialReady(int network, const std::string& placement) = 0;
    virtual void LoadInterstitial(int network, const std::string& placement) = 0;
    virtual void ShowInterstitial(int network, const std::string& placement) = 0;

    // Returns an id for Unsubscribe. Listeners run on the main thread.
    int Subscribe(Event event, Listener listener);
    void Unsubscribe(int id);
    // Sends the event to every listener subscribed when it is raised.
    void Raise(Event event, int network, const std::string& placement);

    // The facade the game uses; until one is set, the house-ad network.
    static Ads& Current();
    // An empty pointer puts the house-ad network back.
    static void SetCurrent(std::unique_ptr<Ads> ads);

private:
    struct Subscription {
        int id;
        Event event;
        Listener listener;
    };
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
};

// The networks the game's ad setup configures.
enum class AdNetwork { House = 0, OfferWall = 1, Mediation = 2 };

}  // namespace engine
