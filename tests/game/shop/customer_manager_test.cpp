#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ShopFixture.h"

namespace shop_test {
namespace {

class CustomerManagerTest : public ShopTest {
protected:
    // Plays the whole line-up, serving each customer when it sits; the character numbers in
    // the order they came.
    std::vector<std::string> PlayLineUp(int customers) {
        std::vector<std::string> came;
        for (int i = 0; i < customers; ++i) {
            SecondsUntil([&] { return Created() > i; });
            came.push_back(Pawn(i).customerData_Index);
            SitAndServe(i);
        }
        return came;
    }
};

TEST_F(CustomerManagerTest, LineUpFromTheStageRecordNamingANumberTwice) {
    Load("Stage1");  // line-up 0, 1, 0
    EXPECT_EQ(manager().customerCount, 3);
    ASSERT_EQ(manager().currentCustomerList().size(), 2u) << "the first came at once";
    EXPECT_EQ(Created(), 1);
    EXPECT_EQ(PlayLineUp(3), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_TRUE(manager().currentCustomerList().empty());
}

TEST_F(CustomerManagerTest, StoredCounterOrdersTheFirstTwoThenDrawsAmongTheRest) {
    struct Case {
        int counter;
        int stays;  // the counter once the line-up has come
        bool inOrder;
    };
    for (const Case c : {Case{0, 2, true}, Case{1, 2, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.counter);
        std::map<std::vector<std::string>, int> seen;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Restart();
            engine::Random::InitState(seed);
            if (c.counter) settings().SetInt("CustomerRandom_RulesStage1", c.counter);
            Load("Stage1");
            const auto came = PlayLineUp(3);
            ++seen[came];
            auto sorted = came;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::vector<std::string>{"1", "1", "2"})) << "each used once";
            EXPECT_EQ(settings().GetInt("CustomerRandom_RulesStage1"), c.stays);
        }
        if (c.inOrder)
            EXPECT_EQ(seen.size(), 1u) << "line-up order every time";
        else
            EXPECT_GT(seen.size(), 1u) << "the order varies over seeds";
    }
}

TEST_F(CustomerManagerTest, NextCustomerTimedFromTheWalkOutAndTheTimer) {
    struct Case {
        float timer;
        // Seconds from the predecessor's walk out to the next customer's creation.
        float fromLeaving;
    };
    // A walk out takes about 0.8 s: a longer timer restarts at the arrival, a shorter one
    // runs out on the way.
    for (const Case c : {Case{4, 0.8f + 4}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.timer);
        Restart();
        Load("Stage1");
        manager().defaultspawnTimer = manager().spawnTimer = c.timer;
        SitAndServe(0);
        SecondsUntil([&] { return Buyer(0).isMove; });
        const float waited = SecondsUntil([&] { return Created() == 2; });
        EXPECT_NEAR(waited, c.fromLeaving, 0.1f);
    }
}

TEST_F(CustomerManagerTest, CustomersAlternateBetweenTimedAndImmediate) {
    Load("Stage1");
    SitAndServe(0);
    SecondsUntil([&] { return Created() == 2; });
    SitAndServe(1);
    SecondsUntil([&] { return Buyer(1).isMove; });
    // The timer ran out before the second customer came and nothing reset it since.
    EXPECT_LE(SecondsUntil([&] { return Created() == 3; }), 2 * kFrame);
}

TEST_F(CustomerManagerTest, LastCustomerGoneStartsTheClearAfterTheDelay) {
    Load("Stage2");  // one customer
    SitAndServe(0);
    SecondsUntil([&] { return Gone(0); });
    // The timer restarts at the arrival; when it runs out the clear waits 4.3 s more.
    const float toClear = SecondsUntil([&] { return Phase() == "StageClearInstance"; });
    EXPECT_NEAR(toClear, 4 + CustomerManager::kDelayToGameClear, 0.1f);
    EXPECT_EQ(Created(), 1);
}

TEST_F(CustomerManagerTest, NoUsableLineUpMeansNoCustomersAndNoClear) {
    for (const char* stage : {"Stage3", "Stage4"}) {  // a number with no template; none at all
        SCOPED_TRACE(stage);
        Restart();
        Load(stage);
        EXPECT_EQ(manager().customerCount, 0);
        manager().isSpawn = true;  // even an expired, running timer brings nobody
        game->RunFor(6);
        EXPECT_EQ(Created(), 0);
        EXPECT_EQ(Phase(), "PlaySceneInstance");
    }
}

TEST_F(CustomerManagerTest, DeadPawnIsDestroyedAndRearmsTheTimer) {
    Load("Stage1");
    game->Step();
    manager().spawnTimer = 0;
    engine::Ref<engine::GameObject> customer = &Pawn(0).gameObject();
    Pawn(0).isDead = true;
    game->Step();
    EXPECT_FALSE(customer);
    EXPECT_EQ(Created(), 0);
    EXPECT_FLOAT_EQ(manager().spawnTimer, manager().defaultspawnTimer);
}

}  // namespace
}  // namespace shop_test
