// What the player sees, read back from screenshots: a held container over everything, and a
// cup's second scoop over its third.
#include <SDL_image.h>

#include <memory>

#include "engine/render/Camera.h"
#include "game/making/MakingFixture.h"
#include "support/TempDir.h"

namespace making_test {
namespace {

using Drawing = MakingTable;

struct Shot {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};

    // The colour at a screen point (origin bottom-left).
    SDL_Color At(engine::Vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = surface->h - 1 - static_cast<int>(screen.y);
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

Shot Take(engine::testing::Driver& game, const std::filesystem::path& file) {
    game.Screenshot(file);
    SDL_Surface* decoded = IMG_Load(file.c_str());
    Shot shot;
    if (!decoded) return shot;
    shot.surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(decoded);
    return shot;
}

bool Same(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
}

engine::Vec2 ScreenOf(engine::Vec3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world).xy();
}

TEST_F(Drawing, AHeldContainerIsDrawnOverEverything) {
    TempDir dir;
    PutOnRack("Cup");
    Scoop("Straw");
    // Held over empty counter, then over a tub, the tool and a dispenser: it looks the same.
    const engine::Vec2 cup = game.ScreenPointOf("Cup");
    game.FingerDown(cup);
    game.Step(1);
    const engine::Vec2 empty = at("OpenCraftPopup") + engine::Vec2{-150, -200};
    game.FingerMove(empty);
    game.Step(3);
    const engine::Vec2 heldAt = game.ScreenPointOf("Cup");
    const Shot alone = Take(game, dir / "alone.png");
    ASSERT_TRUE(alone.surface);
    for (const char* over : {"Tub_Mango", "CandyDispenser", "Tub_Rainbow"}) {
        const engine::Vec2 target = at(over);
        game.FingerMove(target);
        game.Step(3);
        const engine::Vec2 nowAt = game.ScreenPointOf("Cup");
        const Shot shot = Take(game, dir / (std::string(over) + ".png"));
        for (const engine::Vec2 d :
             {engine::Vec2{0, 0}, engine::Vec2{-20, -25}, engine::Vec2{25, 10}})
            EXPECT_TRUE(Same(shot.At(nowAt + d), alone.At(heldAt + d))) << over;
    }
    game.FingerUp(at("Tub_Rainbow"));
    game.Step(2);
}

TEST_F(Drawing, ACupsSecondScoopIsDrawnOverItsThird) {
    TempDir dir;
    PutOnRack("Cup");
    for (const char* f : {"Straw", "Mint", "Choco"}) Scoop(f);
    // Just above the third (chocolate) scoop's foot, inside the second (mint) one.
    const engine::Vec3 third = rack().iceCreamObject_List[2]->transform().position();
    const engine::Vec2 overlap = ScreenOf(third + engine::Vec3{0.05f, 0.2f, 0});
    const Shot shot = Take(game, dir / "cup.png");
    ASSERT_TRUE(shot.surface);
    const SDL_Color c = shot.At(overlap);
    EXPECT_GT(c.g, 170) << "r " << int(c.r) << " g " << int(c.g) << " b "
                        << int(c.b);  // mint, not chocolate
}

}  // namespace
}  // namespace making_test
