#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

using namespace engine;

inline constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

struct Fill {
    SDL_Rect rect;
    SDL_Color color;
};

// Writes a PNG of the given size, transparent except for the fills.
inline void WritePng(const std::filesystem::path& file, int w, int h,
                     const std::vector<Fill>& fills) {
    std::filesystem::create_directories(file.parent_path());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (const Fill& f : fills)
        SDL_FillRect(s.get(), &f.rect,
                     SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, f.color.a));
    if (IMG_SavePNG(s.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A fresh asset root holding small sheets, removed afterwards:
//   Test/blocks: 20x20 "red", "green", "blue", "white" side by side, pivots centred;
//   Test/quad:   one 40x40 sprite "quad", pivot bottom left, quarters red (top left),
//                green (top right), blue (bottom left), white (bottom right);
//   Test/plain:  a lone 10x10 yellow PNG.
class TestAssets {
public:
    TestAssets() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "render-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        const auto res = root_ / "Resources" / "Test";
        WritePng(res / "blocks.png", 80, 20,
                 {{{0, 0, 20, 20}, kRed},
                  {{20, 0, 20, 20}, kGreen},
                  {{40, 0, 20, 20}, kBlue},
                  {{60, 0, 20, 20}, kWhite}});
        WriteText(res / "blocks.atlas.json", R"({"image": "blocks.png", "pixelsPerUnit": 100,
  "sprites": [
    {"name": "red", "rect": [0, 0, 20, 20], "pivot": [0.5, 0.5]},
    {"name": "green", "rect": [20, 0, 20, 20], "pivot": [0.5, 0.5]},
    {"name": "blue", "rect": [40, 0, 20, 20], "pivot": [0.5, 0.5]},
    {"name": "white", "rect": [60, 0, 20, 20], "pivot": [0.5, 0.5]}]})");
        WritePng(res / "quad.png", 40, 40,
                 {{{0, 0, 20, 20}, kRed},
                  {{20, 0, 20, 20}, kGreen},
                  {{0, 20, 20, 20}, kBlue},
                  {{20, 20, 20, 20}, kWhite}});
        WriteText(res / "quad.atlas.json", R"({"image": "quad.png", "pixelsPerUnit": 100,
  "sprites": [{"name": "quad", "rect": [0, 0, 40, 40], "pivot": [0, 0]}]})");
        WritePng(res / "plain.png", 10, 10, {{{0, 0, 10, 10}, kYellow}});
    }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;
    ~TestAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// A headless 200x100 runtime over TestAssets. Cameras from AddCamera show 100 screen pixels
// per unit with the world origin at the screen's centre (kCx, kCy), so sprites draw 1:1.
inline constexpr int kWidth = 200, kHeight = 100, kCx = kWidth / 2, kCy = kHeight / 2;

inline RuntimeOptions Options(const std::filesystem::path& root) {
    RuntimeOptions o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    o.assets = root;
    o.builtAssets = root / "built";
    o.dataDir = root / "data";
    return o;
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() { RegisterRenderTypes(); }

    Camera* AddCamera(Vec3 position = {}, float size = 0.5f) {
        auto* go = GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform().SetLocalPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }

    SpriteRenderer* AddSprite(const std::string& sprite, Vec3 position = {}) {
        auto* go = GameObject::Create(sprite);
        go->transform().SetLocalPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load(sprite);
        return r;
    }

    // The world as the cameras draw it, before the UI.
    Bitmap DrawWorld() {
        runtime.render().RenderWorld();
        return runtime.render().ReadScreen();
    }

    TestAssets assets;
    Runtime runtime{Options(assets.root())};
};

// The pixel at (x, y) counted from the bottom left, as screen points are.
inline SDL_Color PixelAt(const Bitmap& image, int x, int y) {
    return image.At(x, image.height - 1 - y);
}

inline ::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 0) {
    auto off = [&](Uint8 a, Uint8 e) { return std::abs(int(a) - int(e)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got rgb(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
               << "), expected rgb(" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace render_test
