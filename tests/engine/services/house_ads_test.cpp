// The desktop's house-ad network: a load makes the house network ready after a short while,
// the others never fill, and the card's close button appears after 2 s and ends the ad.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/HouseAds.h"
#include "engine/testing/Driver.h"

namespace {

using engine::Ads;
using engine::HouseAds;

// The ad calls take the network as a plain int, so the enum value is converted once here.
constexpr int kHouse = static_cast<int>(engine::AdNetwork::House);
const std::string kPlace = Ads::kDefaultPlacement;

class House : public ::testing::Test {
protected:
    // Declared before ads, so the driver is built first and destroyed last.
    engine::testing::Driver game;
    HouseAds ads;
};

TEST_F(House, OnlyTheHouseNetworkFillsAfterALoad) {
    EXPECT_FALSE(ads.IsInterstitialReady(kHouse, kPlace));
    for (int n : {0, 1, 2}) ads.LoadInterstitial(n, kPlace);
    // Half the load time is too early. The next run brings the total to 1.5 load times, past the
    // deadline with room for frame rounding.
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
    // Must be longer than kLoadSeconds, or the ad would not be ready to show.
    game.RunFor(1.0f);
    ads.ShowInterstitial(kHouse, kPlace);
    EXPECT_FALSE(ads.IsInterstitialReady(kHouse, kPlace)) << "a shown ad is used up";
    auto& card = game.Find<engine::HouseAdCard>("HouseAd");
    // 1.5 s is short of the 2 s delay; the further 0.6 s makes 2.1 s, just past it.
    game.RunFor(1.5f);
    EXPECT_FALSE(card.closeButton->activeSelf());
    game.RunFor(0.6f);
    EXPECT_TRUE(card.closeButton->activeSelf());
    // The button appearing does not end the ad; only closing the card does.
    EXPECT_EQ(closed, 0);
    card.Close();
    // A second Close, like a double tap, must not report completion again.
    card.Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(House, ShowingWithoutALoadedAdDoesNothing) {
    int closed = 0;
    ads.Subscribe(Ads::Event::InterstitialCompleted, [&](int, const std::string&) { ++closed; });
    ads.ShowInterstitial(kHouse, kPlace);
    // One frame gives a wrongly created card or a delayed event the chance to appear before the
    // checks.
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("HouseAd"), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
