/*
 * Measures what the engine adds to the cost of drawing sprites. A Workload writes its sheet to a
 * temporary directory, starts a headless runtime on it and records each sprite twice, as a
 * GameObject and as a ready-made SDL copy. Run compares the two pictures once, before any timing,
 * and skips the benchmark if they differ. Both ways of drawing share the runtime's renderer and
 * end in a present.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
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
#include "engine/render/SpriteRenderer.h"

// 1,000 sprites from one sheet at 1280x720 on the headless software renderer: drawn through
// the engine (SpriteRenderers and a camera) and as the same SDL calls made directly.

namespace {

using namespace engine;

constexpr int kSprites = 1000, kSize = 64, kKinds = 4;

// A sheet of four 64x64 discs with transparent corners, in a temporary asset root.
class BenchAssets {
public:
    BenchAssets() {
        // mkdtemp replaces the X's in place, so it needs a writable string, and root_ can be set
        // only after it has succeeded.
        std::string pattern = (std::filesystem::temp_directory_path() / "render-bench-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        const auto dir = root_ / "Resources" / "Bench";
        std::filesystem::create_directories(dir);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
            SDL_CreateRGBSurfaceWithFormat(0, kSize * kKinds, kSize, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        const Uint8 colours[kKinds][3] = {
            {240, 90, 120}, {250, 220, 90}, {120, 200, 250}, {160, 230, 140}};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize * kKinds; ++x) {
                // Each 64-pixel column band is one disc. For x = 70, y = 10: k = 1, dx = 6 - 32 =
                // -26, dy = -22, and 676 + 484 = 1160 is not below 1024, so the pixel is
                // transparent.
                const int k = x / kSize, dx = x % kSize - kSize / 2, dy = y - kSize / 2;
                const bool inside = dx * dx + dy * dy < (kSize / 2) * (kSize / 2);
                // Rows are stepped by pitch, which is in bytes and may be larger than the width
                // times 4.
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, so four
                // bytes can be copied as they are.
                const Uint8 rgba[4] = {colours[k][0], colours[k][1], colours[k][2],
                                       Uint8(inside ? 255 : 0)};
                std::memcpy(p, rgba, 4);
            }
        IMG_SavePNG(s.get(), (dir / "discs.png").c_str());
        std::ofstream atlas(dir / "discs.atlas.json");
        atlas << R"({"image": "discs.png", "pixelsPerUnit": 100, "sprites": [)";
        // For k = 1 this writes a comma, then the name disc_1 with the rect [64, 0, 64, 64].
        for (int k = 0; k < kKinds; ++k)
            atlas << (k ? "," : "") << R"({"name": "disc_)" << k << R"(", "rect": [)" << k * kSize
                  << ", 0, " << kSize << ", " << kSize << R"(], "pivot": [0.5, 0.5]})";
        atlas << "]}";
    }
    ~BenchAssets() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The engine scene and the same sprites as precomputed SDL copies.
struct Workload {
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
    };
    // Declared before runtime because the runtime's options are built from assets.root(). Members
    // are destroyed in reverse, so the directory also outlives the runtime.
    BenchAssets assets;
    Runtime runtime;
    std::vector<Copy> copies;

    static RuntimeOptions Options(const std::filesystem::path& root) {
        RuntimeOptions o;
        o.headless = true;
        o.width = 1280;
        o.height = 720;
        o.assets = root;
        o.builtAssets = root / "built";
        return o;
    }

    explicit Workload(bool rotated) : runtime(Options(assets.root())) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 3.6f;  // 100 screen pixels a unit: sprites draw 1:1
        const auto sprites = Sprite::LoadAll("Bench/discs");
        std::vector<std::pair<SpriteRenderer*, Copy>> placed;
        // The fixed seed gives the engine and raw benchmarks of a pair the same layout. The shift
        // drops the low bits, which repeat quickly in this kind of generator.
        unsigned seed = 12345;
        auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        for (int i = 0; i < kSprites; ++i) {
            const int x = static_cast<int>(next() % 1280), y = static_cast<int>(next() % 720);
            // Never 0 when rotated, so each rotated sprite takes the RenderCopyExF path in
            // RawCopies.
            const int degrees = rotated ? static_cast<int>(1 + next() % 359) : 0;
            auto* go = GameObject::Create("Disc");
            // Screen pixels become world units with the origin at the screen centre and y pointing
            // up: pixel (740, 260) becomes (1, 1).
            go->transform().SetLocalPosition({(x - 640) / 100.0f, (360 - y) / 100.0f});
            go->transform().SetLocalRotation(static_cast<float>(degrees));
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = sprites[i % kKinds];
            r->sortingOrder = i % 3;
            // SDL turns clockwise on screen; the engine passes angles in (-180, 180].
            const double angle = degrees > 180 ? 360 - degrees : -degrees;
            const SDL_FRect dst{x - kSize / 2.0f, y - kSize / 2.0f, kSize, kSize};
            const auto& texture = *r->sprite->texture();
            placed.push_back({r, {texture.sdl(), texture.Source(r->sprite->rect()), dst, angle}});
        }
        // Raw SDL draws in the engine's order: by sorting order, then creation.
        for (int order = 0; order < 3; ++order)
            for (const auto& [r, copy] : placed)
                if (r->sortingOrder == order) copies.push_back(copy);
    }

    void DrawEngine() {
        runtime.render().RenderWorld();
        runtime.render().Present();
    }

    void DrawRaw() {
        RawCopies();
        SDL_RenderPresent(runtime.render().renderer());
    }

    // Leaves out the present so that SamePicture can read the pixels back first; SDL does not keep
    // the back buffer's contents valid after a present.
    void RawCopies() {
        SDL_Renderer* r = runtime.render().renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_FPoint centre{kSize / 2.0f, kSize / 2.0f};
        for (const Copy& c : copies) {
            // An exact comparison is enough, because the angle comes from an integer.
            if (c.angle == 0)
                SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, &centre, SDL_FLIP_NONE);
        }
    }

    // Both ways must put the same pixels on the screen, or the comparison means nothing.
    bool SamePicture() {
        runtime.render().RenderWorld();
        const Bitmap engine = runtime.render().ReadScreen();
        RawCopies();
        return runtime.render().ReadScreen().pixels == engine.pixels;
    }
};

// The scene is built and checked outside the timed loop, so neither loading nor the read-back
// counts.
void Run(benchmark::State& state, bool rotated, bool engine) {
    Workload scene(rotated);
    if (!scene.SamePicture()) {
        state.SkipWithError("the engine and raw SDL drew different pictures");
        return;
    }
    for (auto _ : state) engine ? scene.DrawEngine() : scene.DrawRaw();
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_Sprites_Engine(benchmark::State& s) { Run(s, false, true); }
void BM_Sprites_RawSDL(benchmark::State& s) { Run(s, false, false); }
void BM_RotatedSprites_Engine(benchmark::State& s) { Run(s, true, true); }
void BM_RotatedSprites_RawSDL(benchmark::State& s) { Run(s, true, false); }

BENCHMARK(BM_Sprites_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites_RawSDL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotatedSprites_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotatedSprites_RawSDL)->Unit(benchmark::kMillisecond);

}  // namespace
