// A stage played from its first customer to its clear, the way a child plays it: drags of a
// finished ice cream onto each customer and a touch to leave. The making is stood in for by a
// container already filled (a fixture) and a rack to sell from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FilledContainer.h"
#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Types.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Driver.h"
#include "framework/InputAPI.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "game/SecondsUntil.h"
#include "input/InputManager.h"
#include "making/IceCreamRackObject.h"
#include "shop/BuyObject.h"
#include "shop/ChangeCoinPurse_Object.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"

namespace {

// One frame at 60 a second, about 0.0167 s, so the two-frame limit in the test below is about
// 0.033 s.
constexpr float kFrame = 1.0f / 60.0f;

using app_test::FilledContainer;

class ShopFloor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGameTypes();
        engine::Types::Register<IceCreamRackObject>("IceCreamRackObject");
    }
    // The trace is needed because the last check of the test reads the scene change from standard
    // output. The fixed seed keeps the random choices the same from run to run.
    static engine::RuntimeOptions Options() {
        auto o = engine::testing::Driver::Headless();
        o.trace = true;
        o.seed = 5;
        return o;
    }

    void SetUp() override {
        TaviGameInstance::beforeStageName.reset();
        game.LoadScene(stage);
        game.Step();
        auto* rack = engine::GameObject::Create("IceCreamRack");
        rack->SetTag("IceCreamRack");
        rack->AddComponent<IceCreamRackObject>();
    }

    CustomerManager& manager() { return *TaviSingleton::FindInstance<CustomerManager>(); }
    // Customers created so far. An index i passed to the helpers below is a place in this list, so
    // it is valid once Created() > i.
    int Created() { return static_cast<int>(manager().taviPawnList.size()); }
    // An index not yet created, or a pawn of another type, throws here instead of giving a null to
    // follow.
    CustomerBase& Pawn(int i) {
        return dynamic_cast<CustomerBase&>(*manager().taviPawnList.at(static_cast<std::size_t>(i)));
    }
    BuyObject& Buyer(int i) { return *Pawn(i).gameObject().GetComponentInChildren<BuyObject>(); }
    std::string State(int i) { return Pawn(i).animator->GetCurrentAnimatorStateInfo(0).name; }
    // Type name of the running scene instance, or an empty string while there is no scene or
    // instance, so it can be polled across a change of phase.
    std::string Phase() {
        SceneBase* scene = TaviSingleton::FindInstance<SceneInstanceManager>()->GetCurrentScene();
        return scene && scene->sceneInstance ? engine::Types::NameOf(*scene->sceneInstance) : "";
    }
    int Score() { return TaviSingleton::FindInstance<TaviGameInstance>()->score; }

    float SecondsUntil(const std::function<bool()>& done, float limit = 30) {
        return play_test::SecondsUntil(game, done, limit);
    }

    // A container on the counter filled with `order`, dragged onto customer i.
    bool DragOnto(int i, std::shared_ptr<OrderData> order) {
        const std::string name = "FilledContainer" + std::to_string(i);
        auto* go = engine::GameObject::Create(name);
        // On the counter's left margin, which every shop keeps clear of things to touch.
        go->transform().SetPosition({-9, -3, 0});
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
        auto* container = go->AddComponent<FilledContainer>();
        container->order = std::move(order);
        game.Step();
        const auto target = Buyer(i).transform().position();
        const engine::Vec2 to = ScreenOf({target.x, target.y + 1.2f});
        game.Drag(game.ScreenPointOf(name), to, 30);
        game.Step();
        return container->sold;
    }
    engine::Vec2 ScreenOf(engine::Vec2 world) {
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        probe->transform().SetPosition({world.x, world.y, 0});
        const engine::Vec2 p = game.ScreenPointOf("Probe");
        engine::Destroy(probe);
        return p;
    }
    std::shared_ptr<OrderData> Asked(int i) {
        const auto& asked =
            *Pawn(i).gameObject().GetComponentInChildren<CustomerObject>()->orderData();
        return std::make_shared<OrderData>(asked);
    }

    std::string stage = "Stage1";
    engine::testing::Driver game{Options()};
};

TEST_F(ShopFloor, CustomersAreServedPaidAndTheClearLeavesByTouch) {
    // At least three customers are needed, because the second gets a wrong spoon count and the
    // third a wrong scoop.
    const int lineUp = manager().customerCount;
    ASSERT_GE(lineUp, 3);
    for (int i = 0; i < lineUp; ++i) {
        SCOPED_TRACE(i);
        SecondsUntil([&] { return Created() > i; });
        ASSERT_GT(Created(), i);
        const std::string n = "_" + Pawn(i).customerData_Index;
        // The result is not checked here. If the time limit runs out, the state check that follows
        // is what reports it.
        SecondsUntil([&] { return Buyer(i).orderBox->activeSelf() && !Buyer(i).isMove; });
        EXPECT_EQ(State(i), "Order" + n);
        if (i == 0) {
            // Waiting, it giggles at a tap.
            SecondsUntil([&] { return State(i) == "NIdle" + n; }, 3);
            // Its face: the tubs in front of it take touches lower down.
            const auto at = Pawn(i).transform().position();
            game.Tap(ScreenOf({at.x, at.y + 3.0f}));
            game.Step();
            EXPECT_EQ(State(i), "Touch" + n);
        }

        auto served = Asked(i);
        std::string reaction = "sat2";
        if (i == 1) {
            // One spoon more, wrapping within 0 to 3, so it always differs from a request in that
            // range: 3 becomes 0 and 1 becomes 2.
            served->spoonCount = (served->spoonCount + 1) % 4;
            reaction = "sat1";
        } else if (i == 2) {
            served->iceCreamList.back() = "Cherry";
            reaction = "Cherry";
        }
        // The sale must go through for a wrong order too; only the reaction differs.
        ASSERT_TRUE(DragOnto(i, served));
        EXPECT_EQ(State(i), reaction + n);

        SecondsUntil([&] { return Buyer(i).isMove; });
        if (i + 1 < lineUp) {
            if (i % 2 == 0) {
                // The timer restarts at the leaving place and the next one comes when it
                // runs out ...
                SecondsUntil([&] { return Pawn(i).transform().localScale().x > 0; });
                // Timing starts once the customer's x scale has turned positive. After customer 0
                // the wait for customer 1 is the full spawn time, and customer 2 then follows
                // customer 1 within two frames.
                EXPECT_NEAR(SecondsUntil([&] { return Created() > i + 1; }),
                            manager().defaultspawnTimer, 0.1f);
            } else {
                // ... which leaves it run out for the customer after: that one comes at once.
                EXPECT_LE(SecondsUntil([&] { return Created() > i + 1; }), 2 * kFrame);
            }
        }
        // Each customer adds one point, the wrongly served ones included, and the purse picture
        // follows the score: Purse_1 after the first, Purse_2 after the second.
        SecondsUntil([&] { return Score() == i + 1; });
        auto& purse =
            *engine::GameObject::FindWithTag("CoinPurse")->GetComponent<ChangeCoinPurse_Object>();
        EXPECT_EQ(purse.target_SpriteRenderer->sprite->name(), "Purse_" + std::to_string(i + 1));
    }
    EXPECT_FALSE(engine::GameObject::Find("ExitIcon"));
    SecondsUntil([&] { return Phase() == "StageClearInstance"; });
    // By the clear, every customer must hang under the socket numbered by its own sortOrder.
    for (int i = 0; i < lineUp; ++i)
        EXPECT_EQ(Pawn(i).transform().parent()->gameObject().name(),
                  "Socket" + std::to_string(Pawn(i).sortOrder));
    game.RunFor(3.1f);
    EXPECT_TRUE(engine::GameObject::Find("ExitIcon")) << "the sign to touch";
    game.Screenshot(::testing::TempDir() + "stage_clear.png");
    // Capturing starts just before the tap, so the trace searched below holds nothing from the
    // earlier play.
    testing::internal::CaptureStdout();
    game.Tap({640, 360});
    game.Step(3);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("scene StageSelectScene\n"), std::string::npos) << trace;
    EXPECT_EQ(game.runtime().activeScene().name(), "StageSelectScene");
}

// Five customers: the last one comes in at once when the fourth leaves, so the line-up is
// empty while the fourth's coin still flies. The purse celebrates the last payment only.
class FiveCustomers : public ShopFloor {
protected:
    FiveCustomers() { stage = "Stage3"; }
};

TEST_F(FiveCustomers, ThePurseCelebratesTheLastPaymentOnly) {
    const int lineUp = manager().customerCount;
    ASSERT_EQ(lineUp, 5);
    auto* purse = engine::GameObject::FindWithTag("CoinPurse");
    auto celebrating = [&] {
        return purse->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            "ClearEffect");
    };
    int celebratedAt = -1;
    auto watch = [&](const std::function<bool()>& done) {
        SecondsUntil([&] {
            if (celebratedAt < 0 && celebrating()) celebratedAt = Score();
            return done();
        });
    };
    for (int i = 0; i < lineUp; ++i) {
        SCOPED_TRACE(i);
        watch([&] { return Created() > i; });
        watch([&] { return Buyer(i).orderBox->activeSelf() && !Buyer(i).isMove; });
        ASSERT_TRUE(DragOnto(i, Asked(i)));
        watch([&] { return Score() == i + 1; });
    }
    watch([&] { return celebratedAt >= 0; });
    EXPECT_EQ(celebratedAt, lineUp);
}

}  // namespace
