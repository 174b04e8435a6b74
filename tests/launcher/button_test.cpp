// The floating launcher button from "Prefabs/KELVANO", and the back key through the starter.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "launcher/KelvanoButton.h"
#include "launcher/KelvanoStarter.h"
#include "launcher/LauncherFixture.h"

namespace {

class ButtonTest : public LauncherTest {
public:
    ButtonTest() {
        // The button is placed under the object with this name, so the canvas must exist before
        // MakeButton is called.
        auto* canvas = engine::GameObject::Create("KELVANO_CANVAS");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    // Makes the button as a host would, then lets the portal hide its page (which shows it).
    engine::GameObject& MakeButton(int option) {
        // Must be set before the button is made, since the maker decides from these bits which
        // shortcuts to hide.
        launcher().optionFlag = option;
        KelvanoLauncher::OnGamePlayBeforeBannerAndNotice(nullptr);
        engine::GameObject* button = KelvanoLauncher::ButtonKelvano.get();
        EXPECT_NE(button, nullptr);
        // The new button stays hidden until the portal hides its page; OnHideScreen is what brings
        // it up.
        EXPECT_FALSE(button->activeSelf());
        KelvanoLauncher::OnHideScreen();
        EXPECT_TRUE(button->activeSelf());
        game.Step(2);
        return *button;
    }
    // Looks among the children of the "Shortcut" row and also finds hidden ones, which the tests
    // need in order to check that a shortcut is off.
    static engine::GameObject& Shortcut(engine::GameObject& button, const char* name) {
        for (const auto& row : button.children())
            if (row->name() == "Shortcut")
                for (const auto& child : row->children())
                    if (child->name() == name) return *child;
        throw std::runtime_error(std::string("no shortcut ") + name);
    }
    static KelvanoButton& Behaviour(engine::GameObject& button) {
        return *button.GetComponent<KelvanoButton>();
    }
    // The centre of the button in screen units, which is the point that Tap and Drag expect. It
    // has to be asked again after a drag, because the button moves.
    engine::Vec2 Where(engine::GameObject& button) {
        const auto r = button.GetComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

// The single chat bit governs three shortcuts: chat, overlay chat and screenshot. Close, home and
// notice do not depend on it.
TEST_F(ButtonTest, WithoutChatTheMakerHidesTheChatOverlayAndScreenshotShortcuts) {
    engine::GameObject& button =
        MakeButton(Kelvano_Option::FULL_OPTION & ~Kelvano_Option::ENABLE_CHAT);
    EXPECT_EQ(button.name(), "KELVANO BUTTON");
    EXPECT_EQ(button.parent()->name(), "KELVANO_CANVAS");
    for (const char* hidden : {"ChatBtn", "OverlayChatBtn", "ScreenShotBtn"})
        EXPECT_FALSE(Shortcut(button, hidden).activeSelf()) << hidden;
    for (const char* shown : {"CloseBtn", "HomeBtn", "NoticeBtn"})
        EXPECT_TRUE(Shortcut(button, shown).activeSelf()) << shown;
}

TEST_F(ButtonTest, WithChatEveryShortcutStays) {
    engine::GameObject& button = MakeButton(Kelvano_Option::FULL_OPTION);
    for (const char* name : {"ChatBtn", "OverlayChatBtn", "ScreenShotBtn"})
        EXPECT_TRUE(Shortcut(button, name).activeSelf()) << name;
}

TEST_F(ButtonTest, TheRowOpensTowardsTheMiddleOfTheScreen) {
    engine::GameObject& button = MakeButton(Kelvano_Option::FULL_OPTION);
    KelvanoButton& kb = Behaviour(button);
    for (const float x : {300.0f, -300.0f}) {
        // Folds the row opened in the round before, so the second side also starts from a closed
        // row.
        kb.ResetButton();
        button.GetComponent<engine::RectTransform>()->anchoredPosition = {x, 0};
        kb.onShortCutMenu();
        ASSERT_TRUE(kb.tweenRunning);
        // A button right of the middle opens its row to the left and one on the left opens it to
        // the right. The entries stand 120 apart, starting on the button itself: at x = 300 the
        // third one lies at -240.
        const float d = x > 0 ? -1.0f : 1.0f;
        for (std::size_t i = 0; i < kb.ShortcutBtn.size(); ++i)
            EXPECT_EQ(kb.ShortcutBtn[i]->GetComponent<engine::RectTransform>()->anchoredPosition,
                      (engine::Vec2{d * 120.0f * static_cast<float>(i), 0}));
    }
}

TEST_F(ButtonTest, AClickRightAfterADragDoesNotOpenTheRow) {
    engine::GameObject& button = MakeButton(Kelvano_Option::FULL_OPTION);
    KelvanoButton& kb = Behaviour(button);
    const engine::Vec2 start = Where(button);
    game.Drag(start, {start.x + 200, start.y + 100}, 10);
    EXPECT_NEAR(Where(button).x, start.x + 200, 12);
    EXPECT_FALSE(kb.tweenRunning);  // the release of the drag is no click
    // A tap this soon after the drag is still ignored, while the one after a further 0.6 seconds
    // opens the row. The pause after a drag must end somewhere between these two taps.
    game.RunFor(0.2f);
    game.Tap(Where(button));
    EXPECT_FALSE(kb.tweenRunning);
    game.RunFor(0.6f);
    game.Tap(Where(button));
    EXPECT_TRUE(kb.tweenRunning);
}

TEST_F(ButtonTest, ADragOfLessThanTenUnitsNeitherMovesTheButtonNorStopsTheClick) {
    engine::GameObject& button = MakeButton(Kelvano_Option::FULL_OPTION);
    const engine::Vec2 start = Where(button);
    // Six units stay below the threshold of ten, so the position must be exactly unchanged, and
    // the release counts as a click that opens the row.
    game.Drag(start, {start.x + 6, start.y}, 6);
    EXPECT_EQ(Where(button), start);
    EXPECT_TRUE(Behaviour(button).tweenRunning);
}

TEST_F(ButtonTest, AShortcutTellsThePageAndTheCloseShortcutFoldsTheRow) {
    engine::GameObject& button = MakeButton(Kelvano_Option::FULL_OPTION);
    KelvanoButton& kb = Behaviour(button);
    kb.onShortCutMenu();
    // Drops whatever the launcher sent while the button was being made, so the comparison below
    // sees only the script of this shortcut.
    page->scripts.clear();
    kb.OnShortCutBtn(static_cast<int>(Kelvano_Shorcut::PAGE_NOTICE));
    EXPECT_EQ(page->scripts, std::vector<std::string>{"window.Kelvano.onKelvanoShortcut(1)"});
    EXPECT_FALSE(button.activeSelf());  // the page went full screen over it
    // The page hid the button, so it is shown again by hand before the row can be tried a second
    // time.
    button.SetActive(true);
    kb.onShortCutMenu();
    // -1 names no page: it is the close shortcut's value and only folds the row.
    kb.OnShortCutBtn(-1);
    EXPECT_FALSE(kb.tweenRunning);
    // The parent of a shortcut is the row itself, so this checks that the whole row is hidden and
    // not just one entry.
    EXPECT_FALSE(Shortcut(button, "HomeBtn").parent()->activeSelf());
}

TEST_F(LauncherTest, TheBackKeyDoesNothingInSplashAndGoesToAVisiblePageElsewhere) {
    int backKeyDown = 0;
    // The return type is written out because a lambda would otherwise deduce a plain
    // KelvanoStarter and try to return a copy of the component.
    const auto starterIn = [&](const std::string& scene) -> KelvanoStarter& {
        game.LoadSceneFile(engine::testing::FixturesFolder() / "launcher/scenes" /
                           (scene + ".scene.json"));
        auto* starter = engine::GameObject::Create("KELVANO")->AddComponent<KelvanoStarter>();
        starter->Auto_run = false;
        starter->SetBackKeyCallback([&] { ++backKeyDown; });
        game.Step();
        return *starter;
    };
    // The page is already visible during Splash, so the silence there comes from the scene and not
    // from a hidden page.
    page->visible = true;
    starterIn("Splash");
    game.PressBack();
    EXPECT_EQ(backKeyDown, 0);
    EXPECT_TRUE(page->scripts.empty());

    starterIn("LoadingScene");
    game.PressBack();
    EXPECT_EQ(backKeyDown, 0);
    // A visible page takes the key for itself: it gets the script, and the game's callback is not
    // called.
    EXPECT_EQ(page->scripts, std::vector<std::string>{"window.Kelvano.onBackKeyPressed()"});
    page->visible = false;
    game.PressBack();
    // With the page hidden the key goes to the callback instead. A count of exactly 1 also shows
    // that the two starters made in this test do not both answer.
    EXPECT_EQ(backKeyDown, 1);
}

}  // namespace
