#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Screen.h"
#include "engine/services/Random.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "game/SecondsUntil.h"
#include "shop/BuyObject.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"
#include "shop/GuideHand_Object.h"
#include "making/PopupTools.h"

namespace {

// Where the tests leave the pictures they took: the build's screenshot folder when set.
inline std::string Shots() {
    const char* folder = std::getenv("ICECREAM_SCREENSHOTS");
    return folder ? std::string(folder) + "/" : ::testing::TempDir();
}

constexpr float kFrame = 1.0f / 60.0f;

// The first stage's shop with the making table and the guide hand, played with taps and drags;
// every run of one test shares one data folder, as a player's runs share one device.
class GuideHand : public ::testing::Test {
protected:
    GuideHand() {
        RegisterGameTypes();
        std::filesystem::remove_all(dataDir);
        Start();
    }
    ~GuideHand() override {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A fresh game on the same data folder; the old one ends first.
    void Start() {
        game.reset();
        TaviAPI::ObjectAPI::GetTaviObjectList().clear();
        TaviGameInstance::beforeStageName.reset();
        // The first customer asks for a cup of Cheese, Cheese and Mint with one spoon.
        engine::Random::InitState(4);
        auto options = engine::testing::Driver::Headless();
        options.dataDir = dataDir;
        game = std::make_unique<engine::testing::Driver>(options);
        game->LoadSceneFile(engine::testing::FixturesFolder() / "hint" / "Stage1.scene.json");
        game->Step();
    }

    GuideHand_Object& guide() { return game->Find<GuideHand_Object>("GuideHand"); }
    CustomerManager& customers() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    BuyObject& buyer() { return game->Find<BuyObject>("BuyArea"); }
    const OrderData& order() { return *buyer().GetComponent<CustomerObject>()->orderData(); }
    bool Seated() {
        auto* area = engine::GameObject::Find("BuyArea");
        auto* b = area ? area->GetComponent<BuyObject>() : nullptr;
        return b && b->orderBox->activeSelf() && !b->isMove;
    }
    std::size_t Scoops() {
        const auto& r = customers().craftOrderData;
        return r ? r->iceCreamList.size() : 0;
    }

    float SecondsUntil(const std::function<bool()>& done, float limit) {
        return play_test::SecondsUntil(*game, done, limit);
    }
    float UntilShown(float limit = 10) {
        return SecondsUntil([&] { return guide().IsShowing(); }, limit);
    }

    // Where a finger touches the named object: the middle of its box.
    engine::Vec2 WorldTouchPoint(const std::string& name) {
        engine::GameObject& object = game->Find(name);
        const auto p = object.transform().position();
        engine::Vec2 at{p.x, p.y};
        if (auto* box = object.GetComponent<engine::BoxCollider2D>()) at = at + box->offset;
        return at;
    }
    engine::Vec2 HandAt() {
        const auto p = guide().transform().position();
        return {p.x, p.y};
    }
    std::string Gesture() { return guide().handAnimator->GetCurrentAnimatorStateInfo(0).name; }
    // The fingertip is on what a child would touch of the named object (its or a child's box).
    bool Touches(engine::Vec2 world, const std::string& name) {
        const engine::Transform& target = game->Find(name).transform();
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(world))
            for (const engine::Transform* t = &hit->transform(); t; t = t->parent())
                if (t == &target) return true;
        return false;
    }
    void ExpectPointingAt(const std::string& name, const std::string& gesture) {
        EXPECT_TRUE(guide().IsShowing());
        EXPECT_TRUE(Touches(HandAt(), name)) << name;
        EXPECT_EQ(Gesture(), gesture) << name;
        ExpectHandOnScreen(name, gesture == "Drag" ? 2.0f : 0.25f);
    }
    // The whole hand shows, wherever its gesture carries it over `seconds`: none of it is off
    // the screen.
    void ExpectHandOnScreen(const std::string& name, float seconds) {
        const auto* picture = guide().hand->GetComponent<engine::SpriteRenderer>();
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vec3 low = camera->ScreenToWorldPoint({0, 0, 0});
        const engine::Vec3 high = camera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
        const engine::Vec2 size = picture->sprite->worldSize(), pivot = picture->sprite->pivot();
        for (float t = 0; t < seconds; t += 0.25f) {
            game->RunFor(0.25f);
            const auto m = picture->transform().localToWorld();
            for (float u : {0.0f, 1.0f})
                for (float v : {0.0f, 1.0f}) {
                    const engine::Vec2 corner =
                        m.Apply({(u - pivot.x) * size.x, (v - pivot.y) * size.y});
                    EXPECT_TRUE(corner.x >= low.x && corner.x <= high.x && corner.y >= low.y &&
                                corner.y <= high.y)
                        << name << ": a corner of the hand at " << corner.x << ", " << corner.y;
                }
        }
    }
    engine::Vec2 ScreenOf(engine::Vec2 world) {
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        probe->transform().SetPosition({world.x, world.y, 0});
        const engine::Vec2 p = game->ScreenPointOf("Probe");
        engine::Destroy(probe);
        return p;
    }
    // Taps a tub and waits until its scoop is in the container and the tool is home.
    void Scoop(const std::string& flavour) {
        const std::size_t before = Scoops();
        game->Tap(game->ScreenPointOf("Tub_" + flavour));
        SecondsUntil([&] { return Scoops() > before && !customers().IsWorking(); }, 8);
    }

    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("guide-hand-" + std::to_string(getpid()));
    std::unique_ptr<engine::testing::Driver> game;
};

TEST_F(GuideHand, FirstStageEverGuidesEachStepOfTheFirstOrder) {
    EXPECT_FALSE(guide().IsShowing());
    const float seating = SecondsUntil([&] { return Seated(); }, 10);
    game->Step();
    ASSERT_TRUE(guide().IsShowing())
        << "shown at once on the first stage ever, after " << seating << " s";
    const std::string container = order().container;
    ASSERT_EQ(container, "Cup");
    ASSERT_EQ(order().iceCreamList, (std::vector<std::string>{"Cheese", "Cheese", "Mint"}));
    ASSERT_EQ(order().spoonCount, 1);
    ExpectPointingAt("Shelf_" + container, "Tap");
    game->Screenshot(::testing::TempDir() + "guide_hand_shelf.png");
    EXPECT_EQ(game->runtime().settings().GetInt(GuideHand_Object::kSeenKey), 1);

    // The tap lands on the shelf item under the hand, and hides the hand.
    game->Tap(game->ScreenPointOf("Shelf_" + container));
    EXPECT_FALSE(guide().IsShowing());
    ASSERT_TRUE(game->RunUntil(
        [&] {
            const auto& made = customers().craftOrderData;
            return made && made->container == container && !customers().isBuying;
        },
        3))
        << "the hand let the tap through to the shelf";

    // Each useful step starts the wait anew; after it the hand points at what comes next.
    EXPECT_NEAR(UntilShown(), 7.0f, 0.05f);
    ExpectPointingAt("Tub_Cheese", "Tap");
    game->Screenshot(::testing::TempDir() + "guide_hand_tub.png");
    // Scoops count in any order: after a Mint first, the two Cheese are still missing.
    Scoop("Mint");
    for (int cheese = 0; cheese < 2; ++cheese) {
        EXPECT_NEAR(UntilShown(), 7.0f, 0.05f) << "cheese " << cheese;
        ExpectPointingAt("Tub_Cheese", "Tap");
        Scoop("Cheese");
    }
    EXPECT_NEAR(UntilShown(), 7.0f, 0.05f) << "the spoon";
    ExpectPointingAt("SpoonHolder", "Tap");
    game->Tap(game->ScreenPointOf("SpoonHolder"));
    SecondsUntil(
        [&] { return customers().craftOrderData->spoonCount == 1 && !customers().IsWorking(); }, 3);

    // Complete: the hand drags from the container on the rack to the customer.
    EXPECT_NEAR(UntilShown(), 7.0f, 0.05f);
    ExpectPointingAt(container, "Drag");
    game->RunFor(0.9f);
    game->Screenshot(::testing::TempDir() + "guide_hand_drag.png");
    SecondsUntil([&] { return Touches(HandAt(), "BuyArea"); }, 2);
    EXPECT_EQ(Gesture(), "Drag") << "the hand reached the customer within one loop";
    const engine::Vec2 customer = WorldTouchPoint("BuyArea");

    const engine::Vec2 to = ScreenOf(customer);
    game->Drag(game->ScreenPointOf(container), to, 20);
    game->Step();
    EXPECT_FALSE(customers().craftOrderData) << "served";
    EXPECT_FALSE(guide().IsShowing());
    // The served customer reacts and leaves: there is nothing to guide until the next one sits.
    game->RunFor(8);
    EXPECT_FALSE(guide().IsShowing());
}

TEST_F(GuideHand, ALaterRunWaitsForIdlenessAndAnyTouchPutsTheWaitBack) {
    SecondsUntil([&] { return guide().IsShowing(); }, 10);
    game->Step();  // the frame's end writes the store

    Start();
    const float seating = SecondsUntil([&] { return Seated(); }, 10);
    game->Step();
    EXPECT_FALSE(guide().IsShowing()) << "seen before: not at once (" << seating << " s)";
    EXPECT_NEAR(UntilShown() + kFrame, 7.0f, 0.05f) << "after 7 s of idleness";
    ExpectPointingAt("Shelf_" + order().container, "Tap");

    // A touch on nothing in particular hides it; it comes back 7 s after.
    game->Tap(ScreenOf({0, 4.8f}));
    EXPECT_FALSE(guide().IsShowing());
    EXPECT_NEAR(UntilShown(), 7.0f, 0.05f);
    ExpectPointingAt("Shelf_" + order().container, "Tap");
}

// In the craft popup the hand shows each tap, 3 s after the last touch: the flavour, the tool,
// the big tub, the tool again to drop; and when the order is in, the way back.
TEST_F(GuideHand, InTheCraftPopupItShowsEachTapInTurn) {
    UntilShown();
    game->Tap(game->ScreenPointOf("Shelf_Cup"));
    ASSERT_TRUE(game->RunUntil(
        [&] { return customers().craftOrderData && !customers().isBuying; }, 3));
    game->Tap(game->ScreenPointOf("OpenCraftPopup"));
    ASSERT_TRUE(game->Find("CraftPopup").activeSelf());
    auto& scoop = game->Find<PopupIceCreamTool_Object>("PopupScoop");

    // Cheese, Cheese and Mint in a cup: the scoop serves it; the second Cheese needs no button,
    // the big tub shows Cheese already.
    struct Scoop {
        std::string flavour;
        bool button;
    };
    for (const Scoop& next : {Scoop{"Cheese", true}, Scoop{"Cheese", false}, Scoop{"Mint", true}}) {
        const std::string& flavour = next.flavour;
        SCOPED_TRACE(flavour);
        EXPECT_LE(UntilShown(), 3.05f);
        if (next.button) {
            ExpectPointingAt("Popup_" + flavour, "Tap");
            game->Tap(game->ScreenPointOf("Popup_" + flavour));
            EXPECT_NEAR(UntilShown(), 3.0f, 0.05f);
        }
        ExpectPointingAt("PopupScoop", "Tap");
        game->Tap(game->ScreenPointOf("PopupScoop"));
        EXPECT_NEAR(UntilShown(), 3.0f, 0.05f);
        ExpectPointingAt("MainIceCream", "Tap");
        game->Tap(game->ScreenPointOf("MainIceCream"));
        SecondsUntil([&] { return !scoop.IsRunning(); }, 3);
        UntilShown();
        ExpectPointingAt("PopupScoop", "Tap");
        game->Tap(game->ScreenPointOf("PopupScoop"));
        SecondsUntil([&] { return !scoop.IsRunning(); }, 3);
    }
    EXPECT_LE(UntilShown(), 3.05f);
    ExpectPointingAt("Close", "Tap");
    game->Screenshot(Shots() + "guide_hand_popup_close.png");
}

TEST_F(GuideHand, StaysAwayWhileTheCraftPopupIsOpen) {
    UntilShown();
    game->Tap(game->ScreenPointOf("OpenCraftPopup"));
    ASSERT_TRUE(game->Find("CraftPopup").activeSelf());
    game->RunFor(10);
    EXPECT_FALSE(guide().IsShowing()) << "the popup covers what the hand would point at";

    game->Tap(game->ScreenPointOf("Close"));
    ASSERT_EQ(engine::GameObject::Find("CraftPopup"), nullptr);
    EXPECT_NEAR(UntilShown(), 7.0f, 0.05f) << "the wait starts when the popup closes";
    ExpectPointingAt("Shelf_" + order().container, "Tap");
}

}  // namespace
