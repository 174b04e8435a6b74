// A tap on a store: ignored while the map moves or an ads popup is open; otherwise it passes
// the ads gate, and without the zoom its stage opens at once.
#include <gtest/gtest.h>

#include "ads/AdvertiseManager.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Driver.h"
#include "frontend/LoadScene_TouchObject.h"
#include "frontend/StoreFinder.h"

namespace {

// Builds a map with two stores and an ads manager with its popup hidden, so each test starts with
// a still map, no popup and one pass ticket. The finder stays inactive until its list is filled.
class StoreTap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    void SetUp() override {
        auto* background = engine::GameObject::Create("Background");
        auto* finderObject = engine::GameObject::Create("StoreFinder");
        finderObject->SetActive(false);
        finder = finderObject->AddComponent<StoreFinder>();
        for (int i = 0; i < 2; ++i) {
            auto* s = engine::GameObject::Create("Store", &background->transform());
            s->transform().SetLocalPosition({8.0f * i, 0, 0});
            finder->storeList.emplace_back(s);
            auto* tap = s->AddComponent<LoadScene_TouchObject>();
            tap->sceneName = "Nowhere";
            stores[i] = tap;
        }
        finder->background_ScrollObject = background;
        finderObject->SetActive(true);
        auto* adsObject = engine::GameObject::Create("AdvertiseManager");
        // The popup is a child of the manager's object and is created and hidden before the
        // manager component is added.
        popup = engine::GameObject::Create("Popup", &adsObject->transform());
        popup->SetActive(false);
        ads = adsObject->AddComponent<AdvertiseManager>();
        game.Step(2);  // the stores find the finder
    }

    engine::testing::Driver game;
    StoreFinder* finder = nullptr;
    LoadScene_TouchObject* stores[2] = {};
    AdvertiseManager* ads = nullptr;
    engine::GameObject* popup = nullptr;
};

TEST_F(StoreTap, IgnoredWhileTheMapMoves) {
    // No step follows, so the animated move is still under way when the tap arrives.
    finder->SetPosition(1, true);
    stores[1]->InteractionBegin();
    EXPECT_FALSE(stores[1]->interactionActive());
    // Passing the gate uses up the ticket, so a remaining 1 shows that the tap was turned away
    // earlier.
    EXPECT_EQ(ads->tempAdPassTicket, 1) << "the gate was not asked";
}

TEST_F(StoreTap, IgnoredWhileAnAdsPopupIsOpen) {
    // This is the only difference from the tap that succeeds below, so the open popup alone must
    // block it.
    popup->SetActive(true);
    stores[0]->InteractionBegin();
    EXPECT_FALSE(stores[0]->interactionActive());
    EXPECT_EQ(ads->tempAdPassTicket, 1);
}

TEST_F(StoreTap, PassesTheGateAndStaysChosen) {
    stores[0]->InteractionBegin();
    EXPECT_EQ(ads->tempAdPassTicket, 0);
    EXPECT_TRUE(stores[0]->interactionActive()) << "the store stays chosen";
    // Checked without a step: the store opens within the call itself.
    EXPECT_EQ(stores[0]->storeState, LoadScene_TouchObject::State::Open);
}

}  // namespace
