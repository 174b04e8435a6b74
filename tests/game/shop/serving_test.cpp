/*
 * Checks what happens when a customer is handed an ice cream, from the verdict to the money, and
 * how the shop's decorations answer taps. The verdict and the socket table are plain functions
 * tested without a scene; the rest plays loaded stages frame by frame. Serving moves the container
 * into the customer's socket, clears the order being crafted, starts a reaction and puts out a
 * coin. When the reaction ends the customer walks out, the coin flies, and the score rises and the
 * purse changes its picture once it lands.
 */
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/audio/AudioClip.h"
#include "effects/SetPositionSmooth_Object.h"
#include "framework/ObjectAPI.h"
#include "input/InputManager.h"
#include "making/IceCreamRackObject.h"
#include "shop/ChangeCoinPurse_Object.h"
#include "shop/RewardRecovery_Object.h"
#include "shop/Reward_Object.h"
#include "shop/TapDecorations.h"
#include "sound/SoundManager.h"

namespace shop_test {
namespace {

using Reaction = BuyObject::ReactionType;

// The built clip of this name, given to the sound manager (the fixture's lists only some).
std::shared_ptr<engine::AudioClip> GiveClip(const std::string& name) {
    // The caller gets the same clip object the sound manager holds, so its lastStarted tells when
    // the game last played it. The manager must exist already, so the stage is loaded first.
    auto clip = engine::AudioClip::Load("audio/" + name);
    TaviSingleton::FindInstance<SoundManager>()->audioClipsDic[name] = clip;
    return clip;
}

// A special among the served scoops settles the verdict before anything is compared. Otherwise
// Sat2 needs the same container, the same number of scoops, every ordered flavour present and the
// same spoon count; a miss in any of them gives Sat1.
TEST(Judging, SpecialFlavourFirstThenContainerScoopsMembershipSpoons) {
    struct Case {
        const char* what;
        OrderData order, served;
        Reaction expected;
    };
    auto O = [](std::string c, std::vector<std::string> s, int spoons) {
        OrderData o;
        o.container = std::move(c);
        o.iceCreamList = std::move(s);
        o.spoonCount = spoons;
        return o;
    };
    // Flavours are looked up, not counted: Mint, Mint, Choco is met by Mint, Choco, Choco, since
    // both have three scoops and each ordered flavour is there. Mint, Mint fails for Mint, Straw
    // because Straw is absent. With Rainbow and Spicy both served, Spicy wins though it is the
    // second scoop.
    const Case cases[] = {
        {"exact match", O("Cup", {"Mint", "Vanilla"}, 1), O("Cup", {"Mint", "Vanilla"}, 1),
         Reaction::Sat2},
        {"order of scoops is free", O("Cup", {"Mint", "Vanilla"}, 1),
         O("Cup", {"Vanilla", "Mint"}, 1), Reaction::Sat2},
        {"membership only", O("Pint", {"Mint", "Mint", "Choco"}, 0),
         O("Pint", {"Mint", "Choco", "Choco"}, 0), Reaction::Sat2},
        {"spoons differ", O("Cup", {"Mint", "Vanilla"}, 1), O("Cup", {"Vanilla", "Mint"}, 2),
         Reaction::Sat1},
        {"container differs", O("Cup", {"Mint"}, 0), O("Pint", {"Mint"}, 0), Reaction::Sat1},
        {"a scoop short", O("Corn", {"Mint", "Straw"}, 0), O("Corn", {"Mint"}, 0), Reaction::Sat1},
        {"a flavour missing", O("Corn", {"Mint", "Straw"}, 0), O("Corn", {"Mint", "Mint"}, 0),
         Reaction::Sat1},
        {"special decides even on a match", O("Corn", {"Cherry"}, 0), O("Corn", {"Cherry"}, 0),
         Reaction::Cherry},
        {"special decides on a mismatch", O("Cup", {"Mint"}, 0), O("Pint", {"Straw", "Jew"}, 3),
         Reaction::Jew},
        {"first special in the fixed order", O("Cup", {"Mint"}, 0),
         O("Cup", {"Rainbow", "Spicy"}, 0), Reaction::Spicy},
        {"rainbow", O("Cup", {"Mint"}, 0), O("Cup", {"Rainbow"}, 0), Reaction::Rainbow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyObject::CompareOrder(c.order, c.served), c.expected) << c.what;
}

TEST(Judging, ReactionsPlayTheirStatesAndSocketsFollowTheTable) {
    EXPECT_STREQ(BuyObject::ReactionAnimation(Reaction::Spicy), "Spi");
    EXPECT_STREQ(BuyObject::ReactionAnimation(Reaction::Sat2), "sat2");
    struct Case {
        const char* container;
        int index;
        float x, y;
    };
    // For a cup, indexes 0 and 10 lie outside the table and give a zero offset, as does the
    // unknown container name "Con".
    for (const Case c : {Case{"Corn", 3, -0.85f, -2.2f}, Case{"Pint", 9, -1.5f, -2.05f},
                         Case{"Cup", 4, -2.0f, -2.3f}, Case{"Cup", 0, 0, 0}, Case{"Cup", 10, 0, 0},
                         Case{"Con", 1, 0, 0}}) {
        const auto p = BuyObject::GeticeCreamSocket_LocalPosition(c.container, c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.container << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.container << c.index;
    }
}

class ServingTest : public ShopTest {
protected:
    Reward_Object& Coin() { return *manager().reward_Object; }
    int Score() { return TaviSingleton::FindInstance<TaviGameInstance>()->score; }
    std::string State(int i) { return Pawn(i).animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(ServingTest, RefusedWhileWalkingReactingOrWithoutARack) {
    Load("Stage1");
    game->Step(2);
    // Makes sure the customer is still on its way, so the refusal below is due to walking.
    ASSERT_TRUE(Buyer(0).isMove);
    engine::GameObject* container = Container();
    EXPECT_FALSE(Buyer(0).BuyIceCream(container, Order("Cup", {"Mint"}, 0))) << "walking";
    // A refused container is left alone: it has not been attached to the customer.
    EXPECT_EQ(container->transform().parent(), nullptr);
    // Waits for the seat first, so that walking cannot be the reason for the second refusal.
    SecondsUntil([&] { return Seated(0); });

    engine::Destroy(engine::GameObject::Find("IceCreamRack"));
    // One frame passes so that the rack is gone before the next attempt.
    game->Step();
    EXPECT_FALSE(Buyer(0).BuyIceCream(container, Order("Cup", {"Mint"}, 0))) << "no rack";
    EXPECT_EQ(Coin().rewardCount(), 0);
}

TEST_F(ServingTest, TakesTheIceCreamIntoItsSocketAndReactsWithACoin) {
    Load("Stage1");
    SecondsUntil([&] { return Seated(0); });
    EXPECT_EQ(State(0), "Order_1");
    // Differs on purpose from the order passed below: only the latter holds Cherry, so the
    // Cherry_1 state shows that the reaction follows the argument and not the manager's data.
    manager().SetCraftOrderData(Order("Pint", {"Straw"}, 0));
    engine::GameObject* container = Container();
    ASSERT_TRUE(Buyer(0).BuyIceCream(container, Order("Pint", {"Straw", "Cherry"}, 1)));

    EXPECT_EQ(manager().craftOrderData, nullptr) << "the rack let go of it";
    engine::Transform& socket = Pawn(0).iceCream_Socket->transform();
    EXPECT_EQ(container->transform().parent(), &socket);
    EXPECT_FLOAT_EQ(socket.localPosition().x, -1.45f);
    EXPECT_FLOAT_EQ(container->transform().localPosition().x, 0.6f);
    EXPECT_TRUE(socket.parent()->gameObject().activeSelf());
    // Both tags change with the sale: the buying area loses its own and the customer is marked as
    // complete.
    EXPECT_EQ(Buyer(0).gameObject().tag(), "Untagged");
    EXPECT_EQ(Pawn(0).gameObject().tag(), "Customer_Complete");
    EXPECT_EQ(State(0), "Cherry_1");
    EXPECT_EQ(Coin().rewardCount(), 1);
    EXPECT_EQ(Coin().thisRenderer->sprite->name(), "CoinBig") << "the pint coin";
    // A second serving during the reaction is turned down, and the coin count below must therefore
    // stay at 1.
    EXPECT_FALSE(Buyer(0).BuyIceCream(Container(), Order("Cup", {"Mint"}, 0))) << "reacting";
    EXPECT_EQ(Coin().rewardCount(), 1);
}

TEST_F(ServingTest, WalkingOutPaysTheCoinIntoThePurseAndTheScore) {
    Load("Stage1");
    SitAndServe(0);
    ASSERT_EQ(Coin().rewardCount(), 1);
    // The reaction lasts its animation; then the customer leaves and the coin flies.
    const float reacting = SecondsUntil([&] { return Buyer(0).isMove; });
    EXPECT_NEAR(reacting, 1.5f, 0.05f);
    EXPECT_EQ(Pawn(0).transform().localScale().x, -1) << "mirrored on the way out";
    auto* flight = Coin().GetComponent<SetPositionSmooth_Object>();
    // The flight is already active when the customer starts to walk, but the score rises only
    // later, which the wait below covers.
    EXPECT_TRUE(flight->GetIsActive());
    SecondsUntil([&] { return Score() == 1; });
    // Once paid, the coin object is emptied, both its count and its picture, though the object
    // itself remains.
    EXPECT_EQ(Coin().rewardCount(), 0);
    EXPECT_EQ(Coin().thisRenderer->sprite, nullptr);
    auto* purse = engine::GameObject::Find("Purse")->GetComponent<ChangeCoinPurse_Object>();
    EXPECT_EQ(purse->target_SpriteRenderer->sprite->name(), "Purse_1");
    // Stage1 has three customers, so two are still to come after this payment.
    EXPECT_FALSE(purse->GetComponent<SetPositionSmooth_Object>()->GetIsActive())
        << "not the last customer: no clear effect";
}

TEST_F(ServingTest, TappingTheFlyingCoinDoesNothingMore) {
    Load("Stage1");
    SitAndServe(0);
    SecondsUntil([&] { return Buyer(0).isMove; });
    auto* flight = Coin().GetComponent<SetPositionSmooth_Object>();
    ASSERT_TRUE(flight->GetIsActive());
    // The screen point is taken right before the tap because the coin is moving.
    game->Tap(game->ScreenPointOf("Reward"));
    game->Step();
    // Without this check the test would also pass if the tap had missed the coin.
    ASSERT_EQ(TaviSingleton::FindInstance<InputManager>()->touchObject.get(),
              Coin().GetComponent<RewardRecovery_Object>())
        << "the tap reached the coin";
    EXPECT_EQ(flight->CompleteEffect.size(), 2u) << "its reset and one payment, no second one";
    SecondsUntil([&] { return Score() > 0; });
    // Leaves time for a second payment to arrive, which would push the score past 1.
    game->RunFor(1);
    EXPECT_EQ(Score(), 1);
}

TEST_F(ServingTest, TheCoinTappedInFlightPlaysNoSound) {
    Load("Stage1");
    // Given before the serving, so that the payment's clink already plays through this clip.
    const auto clink = GiveClip("coin_collect");
    SitAndServe(0);
    SecondsUntil([&] { return Buyer(0).isMove; });
    ASSERT_TRUE(Coin().GetComponent<SetPositionSmooth_Object>()->GetIsActive());
    const double paid = clink->lastStarted();
    ASSERT_GT(paid, 0) << "the payment's own clink";
    // Lets the clock move on, so a clink started by the tap would carry a later time than the
    // payment's.
    game->RunFor(0.1f);
    game->Tap(game->ScreenPointOf("Reward"));
    game->RunFor(0.2f);
    EXPECT_EQ(clink->lastStarted(), paid);
}

TEST_F(ServingTest, LastPaymentCelebratesAndABigScoreShowsTheLastPicture) {
    Load("Stage2");  // one customer, so its payment is the last
    // One below the score being tested: the single payment brings it to 8, where the purse shows
    // Purse_2 and not the Purse_1 seen at a score of 1.
    TaviSingleton::FindInstance<TaviGameInstance>()->score = 7;
    SitAndServe(0);
    SecondsUntil([&] { return Score() == 8; });
    auto* purse = engine::GameObject::Find("Purse")->GetComponent<ChangeCoinPurse_Object>();
    EXPECT_EQ(purse->target_SpriteRenderer->sprite->name(), "Purse_2");
    EXPECT_TRUE(purse->GetComponent<SetPositionSmooth_Object>()->GetIsActive());
}

}  // namespace
}  // namespace shop_test

namespace shop_test {
namespace {

class DecorationTest : public ShopTest {
protected:
    // Name of the animation state on the object's first layer. The object must exist and carry an
    // Animator.
    std::string State(const char* object) {
        return engine::GameObject::Find(object)
            ->GetComponent<engine::Animator>()
            ->GetCurrentAnimatorStateInfo(0)
            .name;
    }
};

TEST_F(DecorationTest, ClockPlaysOnceAtATimeAndTissueBoxPlaysItsStage) {
    Load("Stage1");
    auto& clock = *engine::GameObject::Find("Clock")->GetComponent<Clock_Object>();
    game->Tap(game->ScreenPointOf("Clock"));
    // The tests look at the state two frames after a tap, which gives the animator time to enter
    // it.
    game->Step(2);
    ASSERT_EQ(State("Clock"), "OnClick");
    EXPECT_TRUE(clock.isAnimPlay);
    game->RunFor(0.2f);
    game->Tap(game->ScreenPointOf("Clock"));
    // A second tap while it plays does not restart it: it ends on its first schedule.
    EXPECT_LT(SecondsUntil([&] { return !clock.isAnimPlay; }, 1), 0.35f);
    // The clock has also ended its interaction by the time the animation is over.
    EXPECT_FALSE(clock.interactionActive());

    game->Tap(game->ScreenPointOf("Tissue"));
    game->Step(2);
    // The number in the state is not the one in the stage's name: on Stage1 the box plays
    // OnClick2.
    EXPECT_EQ(State("Tissue"), "OnClick2");
}

TEST_F(DecorationTest, TheClockTappedWhilePlayingReplaysOnlyItsSound) {
    Load("Stage1");
    const auto tick = GiveClip("clock");
    auto& clock = *engine::GameObject::Find("Clock")->GetComponent<engine::Animator>();
    game->Tap(game->ScreenPointOf("Clock"));
    game->Step(2);
    const double first = tick->lastStarted();
    ASSERT_GT(first, 0);
    game->RunFor(0.2f);
    // Progress just before the second tap. A restarted animation would be only about two frames in
    // when checked, behind this value, which covers more than 0.2 s of play.
    const float played = clock.GetCurrentAnimatorStateInfo(0).normalizedTime;
    game->Tap(game->ScreenPointOf("Clock"));
    game->Step(2);
    EXPECT_GT(tick->lastStarted(), first) << "the sound again";
    EXPECT_EQ(clock.GetCurrentAnimatorStateInfo(0).name, "OnClick");
    EXPECT_GT(clock.GetCurrentAnimatorStateInfo(0).normalizedTime, played)
        << "the animation goes on, not from its start";
}

}  // namespace
}  // namespace shop_test
