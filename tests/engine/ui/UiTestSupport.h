#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UISystem.h"

namespace ui_test {

inline engine::RuntimeOptions Headless(int width = 1920, int height = 1080) {
    engine::RuntimeOptions o = engine::testing::Driver::Headless();
    o.width = width;
    o.height = height;
    o.assets = engine::testing::FixturesFolder() / "ui";
    return o;
}

struct Rgba {
    Uint8 r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
              << ")";
}

// A headless runtime on a 1920x1080 screen: canvas units are pixels.
class UiTest : public ::testing::Test {
protected:
    UiTest() : runtime{Headless()} {}

    engine::GameObject* MakeCanvas(int sortingOrder = 0) {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    // A UI object with fixed anchors at the parent's bottom-left: `rect` in parent units.
    engine::GameObject* MakeBox(const char* name, engine::GameObject& parent, engine::Rect rect) {
        auto* go = engine::GameObject::Create(name, &parent.transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {rect.x, rect.y};
        rt->sizeDelta = {rect.width, rect.height};
        return go;
    }

    // Draws the world and the UI, as a frame does, without presenting.
    void Draw() {
        runtime.render().RenderWorld();
        runtime.ui().Render();
    }

    // The pixel at screen (x, y), origin bottom-left.
    Rgba PixelAt(int x, int y) {
        Uint32 p = 0;
        const SDL_Rect one{x, runtime.render().height() - 1 - y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(runtime.render().renderer(), &one, SDL_PIXELFORMAT_ARGB8888,
                                       &p, 4),
                  0);
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }

    // The pixels of a screen rect (origin bottom-left), as ARGB, top row first.
    std::vector<Uint32> PixelsIn(SDL_Rect r) {
        std::vector<Uint32> out(static_cast<std::size_t>(r.w * r.h));
        const SDL_Rect sdl{r.x, runtime.render().height() - r.y - r.h, r.w, r.h};
        EXPECT_EQ(SDL_RenderReadPixels(runtime.render().renderer(), &sdl, SDL_PIXELFORMAT_ARGB8888,
                                       out.data(), r.w * 4),
                  0);
        return out;
    }

    // A finger event at screen (x, y), origin bottom-left, as SDL would deliver it.
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x / runtime.render().width();
        e.tfinger.y = 1.0f - y / runtime.render().height();
        SDL_PushEvent(&e);
    }

    // A press at one point and a release at another, a frame each.
    void Tap(engine::Vec2 down, engine::Vec2 up) {
        PushFinger(SDL_FINGERDOWN, down.x, down.y);
        runtime.Frame();
        if (!(up == down)) {
            PushFinger(SDL_FINGERMOTION, up.x, up.y);
            runtime.Frame();
        }
        PushFinger(SDL_FINGERUP, up.x, up.y);
        runtime.Frame();
        runtime.Frame();  // the release's deferred destruction and tints settle
    }
    void Tap(engine::Vec2 at) { Tap(at, at); }

    engine::Runtime runtime;
};

}  // namespace ui_test
