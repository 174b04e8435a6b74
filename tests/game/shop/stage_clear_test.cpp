#include <string>

#include "ShopFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "frontend/DelayToDisable.h"
#include "shop/StagePhases.h"
#include "shop/TapDecorations.h"

namespace shop_test {
namespace {

class StageClearTest : public ShopTest {
protected:
    // Plays the one-customer stage to its stage-clear phase.
    void PlayToClear() {
        Load("Stage2");
        SitAndServe(0);
        SecondsUntil([&] { return Phase() == "StageClearInstance"; });
    }
    std::string SceneName() { return game->runtime().activeScene().name(); }
    engine::GameObject& Customer() { return Pawn(0).gameObject(); }
};

TEST_F(StageClearTest, ServedCustomersMoveIntoThePopupWithTheirIceCreams) {
    PlayToClear();
    // Template 1 of the line-up sits in socket 1, above the popup.
    EXPECT_EQ(Customer().transform().parent()->gameObject().name(), "Socket1");
    EXPECT_FLOAT_EQ(Customer().transform().localPosition().y, 1.57f);
    // The customer is mirrored to -1 for the walk out, so 1 means it was turned back.
    EXPECT_EQ(Customer().transform().localScale().x, 1);
    EXPECT_EQ(Customer().layer(), engine::NameToLayer("UI"));
    engine::GameObject& body = *Pawn(0).customerSprite_GameObject;
    EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->sortingLayerName, "UI");
    EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->sortingOrder, 1) << "top unchanged";
    auto* face = body.transform().Find("Face")->gameObject().GetComponent<engine::SpriteRenderer>();
    // The raise of 10 puts the face at 12, well above the body's 1.
    EXPECT_EQ(face->sortingOrder, 2 + 10);
    EXPECT_EQ(Pawn(0).iceCream_Socket->GetComponent<engine::SpriteRenderer>()->sortingLayerName,
              "UI_Upside");
    EXPECT_EQ(engine::GameObject::Find("Served")
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sortingLayerName,
              "UI_Upside");
    EXPECT_TRUE(engine::GameObject::Find("Panel")) << "the switcher showed the popup";
    EXPECT_EQ(Pawn(0).animator->GetCurrentAnimatorStateInfo(0).name, "sat2_2");
}

TEST_F(StageClearTest, ClearIsRecordedAfterThreeSecondsThenATouchLeaves) {
    PlayToClear();
    EXPECT_EQ(engine::GameObject::Find("ExitIcon"), nullptr);
    const float recorded = SecondsUntil([&] { return settings().GetInt("CLEAR_COUNT") == 1; });
    EXPECT_NEAR(recorded, 3, 0.05f);
    EXPECT_EQ(settings().GetInt(TaviGameInstance::ClearedKey("Stage2")), 1) << "for the map's mark";
    EXPECT_FALSE(settings().HasKey(TaviGameInstance::ClearedKey("Stage1")));
    EXPECT_TRUE(engine::GameObject::Find("ExitIcon"));
    EXPECT_EQ(settings().GetInt("USER_LEVEL"), 3);
    game->Tap({100, 100});
    SecondsUntil([&] { return SceneName() == "StageSelectScene"; }, 1);
    EXPECT_EQ(TaviGameInstance::beforeStageName, "Stage2");
}

TEST_F(StageClearTest, AFingerAlreadyDownLeavesAtTheNextFrame) {
    PlayToClear();
    // The finger goes down at 2.9 s, just before the clear is recorded at 3 s, and is never
    // lifted. Leaving within three frames shows that a held finger is enough and no new touch has
    // to start.
    game->RunFor(2.9f);
    game->FingerDown({100, 100});
    SecondsUntil([&] { return settings().GetInt("CLEAR_COUNT") == 1; });
    EXPECT_LE(SecondsUntil([&] { return SceneName() == "StageSelectScene"; }, 1), 3 * kFrame);
}

TEST_F(StageClearTest, WithoutAScreenControllerTheClearIsNeverRecorded) {
    Load("Stage2");
    engine::Destroy(engine::GameObject::Find("StageClearUI"));
    SitAndServe(0);
    SecondsUntil([&] { return Phase() == "StageClearInstance"; });
    game->FingerDown({100, 100});
    game->RunFor(4);
    EXPECT_EQ(settings().GetInt("CLEAR_COUNT"), 0);
    EXPECT_FALSE(settings().HasKey(TaviGameInstance::ClearedKey("Stage2")));
    EXPECT_EQ(SceneName(), "Stage2");
}

TEST_F(StageClearTest, ACustomerWithoutASocketDoesNotHoldTheClearUp) {
    Load("Stage2");
    engine::Destroy(engine::GameObject::Find("Socket1"));
    SitAndServe(0);
    SecondsUntil([&] { return Phase() == "StageClearInstance"; });
    EXPECT_EQ(Customer().transform().parent(), nullptr);
    EXPECT_NEAR(SecondsUntil([&] { return settings().GetInt("CLEAR_COUNT") == 1; }), 3, 0.05f);
}

TEST_F(StageClearTest, TapsNoLongerReachTheShop) {
    PlayToClear();
    game->Tap(game->ScreenPointOf("Clock"));
    game->Step(2);
    // In the open shop, the same tap and two steps are enough to start the clock.
    EXPECT_FALSE(engine::GameObject::Find("Clock")->GetComponent<Clock_Object>()->isAnimPlay);
}

// A hint shows for its time the first time only; any later hint hides as soon as it shows.
TEST(OneTimeHint, HidesAfterItsDelayAndThenForTheRestOfTheRun) {
    engine::testing::Driver game;
    // The flag is static and outlives a test, so it is cleared here and again at the end; left
    // set, it would hide the first hint at once.
    DelayToDisable::isDisabled = false;
    auto MakeHint = [] {
        auto* hint = engine::GameObject::Create("Hint");
        auto* holder = engine::GameObject::Create("Holder");
        // Kept inactive until delayTime and target are set, so the component does not start with
        // unfilled fields.
        holder->SetActive(false);
        auto* d = holder->AddComponent<DelayToDisable>();
        d->delayTime = 1;
        d->target = hint;
        holder->SetActive(true);
        return hint;
    };
    engine::GameObject* first = MakeHint();
    game.RunFor(0.9f);
    EXPECT_TRUE(first->activeSelf());
    game.RunFor(0.2f);
    EXPECT_FALSE(first->activeSelf());
    engine::GameObject* second = MakeHint();
    game.Step();
    EXPECT_FALSE(second->activeSelf());
    DelayToDisable::isDisabled = false;
}

}  // namespace
}  // namespace shop_test

namespace shop_test {
namespace {

// Logs its calls in order, so a test can check that Init comes before OnOpenUI and which state was
// passed.
struct ControllerProbe : UIControllerBase {
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void OnOpenUI(UIState state) override {
        calls.push_back("Open " + std::to_string(static_cast<int>(state)));
    }
};

TEST(CutScene, OpensTheScreenControllerOnTheIntroOverlayOrStaysIdle) {
    engine::testing::Driver game;
    auto* phases = engine::GameObject::Create("Phases");
    // Runs before an object carries the UIController tag. The check with a controller uses a new
    // phase component, added once the probe is in place.
    EXPECT_NO_THROW(phases->AddComponent<CutSceneInstance>()->Init()) << "no controller: idle";
    auto* holder = engine::GameObject::Create("UI");
    holder->SetTag("UIController");
    auto* probe = holder->AddComponent<ControllerProbe>();
    auto* phase = phases->AddComponent<CutSceneInstance>();
    phase->Init();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Init", "Open 2"}));
    EXPECT_EQ(phase->uiController.get(), probe);
}

}  // namespace
}  // namespace shop_test
