// The desktop's house-ad network: a load makes the house network ready after a short while,
// the others never fill, and the card's close button appears after 2 s and ends the ad.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/HouseAds.h"
#include "engine/testing/Driver.h"

namespace {

using engine::Ads;
using engine::HouseAds;

constexpr int kHouse = static_cast<int>(engine::AdNetwork::House);
const std::string kPlace = Ads::kDefaultPlacement;

// The driver is declared first, so it is built before the ads object and destroyed after it.
class House : public ::testing::Test {
protected:
    engine::testing::Driver game;
    HouseAds ads;
};

TEST_F(House, OnlyTheHouseNetworkFillsAfterALoad) {
    EXPECT_FALSE(ads.IsInterstitialReady(kHouse, kPlace));
    for (int n : {0, 1, 2}) ads.LoadInterstitial(n, kPlace);
    // Half the load time must not be enough. The next run adds a whole load time, 1.5 times in
    // total, which leaves a margin past the moment the ad becomes ready.
    game.RunFor(HouseAds::kLoadSeconds * 0.5f);
    EXPECT_FALSE(ads.IsInterstitialReady(kHouse, kPlace));
    game.RunFor(HouseAds::kLoadSeconds);
    EXPECT_TRUE(ads.IsInterstitialReady(kHouse, kPlace));
    EXPECT_FALSE(ads.IsInterstitialReady(1, kPlace));
    EXPECT_FALSE(ads.IsInterstitialReady(2, kPlace));
}

TEST_F(House, TheCardClosesOnlyAfterItsButtonShows) {
    int closed = 0;
    ads.Subscribe(Ads::Event::InterstitialCompleted, [&](int n, const std::string&) {
        EXPECT_EQ(n, kHouse);
        ++closed;
    });
    ads.LoadInterstitial(kHouse, kPlace);
    game.RunFor(1.0f);
    ads.ShowInterstitial(kHouse, kPlace);
    EXPECT_FALSE(ads.IsInterstitialReady(kHouse, kPlace)) << "a shown ad is used up";
    auto& card = game.Find<engine::HouseAdCard>("HouseAd");
    // 1.5 s is short of the button's 2 s; the 0.6 s that follow bring the total to 2.1 s, just
    // past it.
    game.RunFor(1.5f);
    EXPECT_FALSE(card.closeButton->activeSelf());
    game.RunFor(0.6f);
    EXPECT_TRUE(card.closeButton->activeSelf());
    // The button only makes closing possible; the ad does not complete by itself when it appears.
    EXPECT_EQ(closed, 0);
    card.Close();
    // A second Close must not report the ad as completed again, as a double press on the button
    // would otherwise do.
    card.Close();
    EXPECT_EQ(closed, 1);
}

// What the game underneath sees of the touches and the back key, frame by frame.
class GameSide : public engine::Behaviour {
public:
    // Running totals that are never reset, so each later check includes the frames counted before
    // it.
    int touchedFrames = 0, backKeys = 0;

protected:
    void Update() override {
        if (engine::Input::touchCount() > 0) ++touchedFrames;
        if (engine::Input::GetBackKeyDown()) ++backKeys;
    }
};

TEST_F(House, TheCardTakesEveryTouchAndTheBackKeyFromTheGame) {
    // Stands in for the game: its Update reads the same Input as any other behaviour, so whatever
    // the card takes is missing from its counts.
    auto& seen = *engine::GameObject::Create("Game")->AddComponent<GameSide>();
    int closed = 0;
    ads.Subscribe(Ads::Event::InterstitialCompleted, [&](int, const std::string&) { ++closed; });
    ads.LoadInterstitial(kHouse, kPlace);
    game.RunFor(1.0f);
    game.Tap({300, 300});
    game.Step();
    // One tap counts as two touched frames. The total must stay at 2 while the card is up and
    // reach 4 with the tap after it has gone.
    EXPECT_EQ(seen.touchedFrames, 2) << "no card yet: the game has the tap";

    ads.ShowInterstitial(kHouse, kPlace);
    // Finger 1 goes down on the card and is lifted only after the card has closed, while the
    // separate tap below comes and goes.
    game.FingerDown({300, 300}, 1);  // held from before the close button shows ...
    game.Step(2);
    game.Tap({600, 200});
    game.PressBack();
    game.Step(2);
    EXPECT_EQ(closed, 0) << "the back key waits for the close button";
    game.RunFor(2.0f);
    // By now more than 2 s have passed since the card was shown, so this press closes it, where
    // the earlier one was swallowed without effect.
    game.PressBack();
    game.Step(2);
    EXPECT_EQ(closed, 1) << "once the close button shows, the back key closes the card";
    EXPECT_EQ(engine::GameObject::Find("HouseAd"), nullptr);
    // The card is gone, but this touch began on it, so neither its move nor its release may count
    // as input for the game.
    game.FingerMove({320, 300}, 1);
    game.Step(3);
    game.FingerUp({320, 300}, 1);
    game.Step(2);
    EXPECT_EQ(seen.touchedFrames, 2) << "... and stays the card's after it went";
    EXPECT_EQ(seen.backKeys, 0);

    // A touch that begins after the card has closed belongs to the game again, as does the back
    // key.
    game.Tap({300, 300});
    game.PressBack();
    game.Step(2);
    EXPECT_EQ(seen.touchedFrames, 4);
    EXPECT_EQ(seen.backKeys, 1);
}

TEST_F(House, ShowingWithoutALoadedAdDoesNothing) {
    int closed = 0;
    ads.Subscribe(Ads::Event::InterstitialCompleted, [&](int, const std::string&) { ++closed; });
    // No load came first, so there must be no card and no completion event; a caller waiting for
    // that event would wait in vain.
    ads.ShowInterstitial(kHouse, kPlace);
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("HouseAd"), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
