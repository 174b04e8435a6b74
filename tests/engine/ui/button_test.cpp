/*
 * Drives a Button from a loaded scene with synthetic finger events and checks its clicks and
 * tints. A behaviour bound in the scene and a lambda added in code both append to the file-level
 * calls list, which the tests compare with what they expect. Pushed events take effect while
 * runtime.Frame() runs, so a frame must pass before a result is checked.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

using namespace engine;
using ui_test::Rgba;
using ui_test::UiTest;

namespace {

std::vector<std::string> calls;

class UiTestCounter : public Behaviour {
public:
    void Count() { calls.push_back("Count"); }
    // Publishes Count under the name by which the scene's onClick refers to it.
    void Methods(MethodTable& m) override { m("Count", &UiTestCounter::Count); }
};

}  // namespace

// Buttons.scene.json: a 300 x 100 button at (100, 100) with a 100 x 40 label at (200, 130),
// whose onClick calls Counter's "Count" twice: bound by object, then by component.
class ButtonClick : public UiTest {
protected:
    void SetUp() override {
        // Registration comes before the scene is loaded, so that the loader can create the
        // component types it names.
        RegisterUITypes();
        Types::Register<UiTestCounter>("UiTestCounter");
        calls.clear();
        runtime.LoadSceneNow("Buttons");
        button = GameObject::Find("Play")->GetComponent<Button>();
        button->onClickHandlers.Add([] { calls.push_back("handler"); });
        runtime.Frame();
    }
    Button* button = nullptr;
};

TEST_F(ButtonClick, RunsTheBoundOperationsOnceForAPressAndReleaseOnIt) {
    struct Case {
        const char* name;
        bool interactable;
        Vec2 down, up;
        bool clicked;
    };
    const Case cases[] = {
        {"on the button", true, {120, 110}, {120, 110}, true},
        {"on its label", true, {250, 150}, {250, 150}, true},
        {"moved but released on it", true, {120, 110}, {380, 190}, true},
        {"not interactable", false, {120, 110}, {120, 110}, false},
        {"released outside", true, {120, 110}, {800, 800}, false},
        {"pressed outside, released on it", true, {800, 800}, {120, 110}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one list, so calls left from the case before would spoil
        // the comparison.
        calls.clear();
        button->interactable = c.interactable;
        Tap(c.down, c.up);
        // The two scene bindings give one Count each, and the handler added in code runs after
        // them.
        const std::vector<std::string> expected =
            c.clicked ? std::vector<std::string>{"Count", "Count", "handler"}
                      : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(ButtonClick, PressAndReleaseInOneFrameStillClicks) {
    PushFinger(SDL_FINGERDOWN, 120, 110);
    PushFinger(SDL_FINGERUP, 120, 110);
    runtime.Frame();
    runtime.Frame();
    // Two Count entries and one handler. Six entries would mean that the second frame had clicked
    // again.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ButtonClick, TintsItsGraphicWhilePressedAndWhenNotInteractable) {
    // The point lies inside the button, which spans x 100 to 400 and y 100 to 200, but outside the
    // label, so no text can alter the colour.
    auto pixel = [&] {
        Draw();
        return PixelAt(110, 105);
    };
    EXPECT_EQ(pixel(), (Rgba{255, 255, 255, 255}));
    PushFinger(SDL_FINGERDOWN, 120, 110);
    runtime.Frame();
    EXPECT_EQ(pixel(), (Rgba{200, 200, 200, 255}));
    PushFinger(SDL_FINGERUP, 120, 110);
    runtime.Frame();
    EXPECT_EQ(pixel(), (Rgba{255, 255, 255, 255}));

    button->interactable = false;
    runtime.Frame();
    EXPECT_EQ(pixel(), (Rgba{100, 100, 100, 255})) << "half-transparent grey over black";
}
