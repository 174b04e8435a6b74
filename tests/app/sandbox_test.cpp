// The engine sandbox played the way a person plays it: taps and drags at screen points.
#include <gtest/gtest.h>

#include "app/sandbox/SandboxBehaviours.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Sandbox : ::testing::Test {
    static void SetUpTestSuite() { RegisterSandboxTypes(); }
    void SetUp() override { game.LoadScene("EngineSandbox"); }
    engine::testing::Driver game;
};

TEST_F(Sandbox, AnimationEventSwapsTheStarsFaceEverySecond) {
    auto& star = game.Find<SandboxStar>("Star");
    game.RunFor(0.45f);
    EXPECT_EQ(star.winks, 0);
    game.RunFor(0.1f);
    EXPECT_EQ(star.winks, 1);
    EXPECT_EQ(game.Find("Star").GetComponent<SpriteRenderer>()->sprite, star.wink);
    game.RunFor(1.0f);
    EXPECT_EQ(star.winks, 2);
}

TEST_F(Sandbox, BallFallsOntoTheFloorAndRests) {
    game.RunFor(3);
    const float floorTop = game.Find("Floor").transform().position().y + 0.24f;
    const float ballY = game.Find("Ball").transform().position().y;
    EXPECT_NEAR(ballY, floorTop + 0.45f, 0.03f);
}

TEST_F(Sandbox, RoutineCountsSecondsOnItsLabel) {
    game.RunFor(3.1f);
    EXPECT_EQ(game.Find<SandboxClock>("Clock").seconds, 3);
    EXPECT_EQ(game.Find<Text>("Clock Label").text, "3초");
}

TEST_F(Sandbox, TappingTheButtonPlaysThePopAndCounts) {
    const Vec2 button{640, 60 + 196 * 720.0f / 1080 / 2};  // its centre: bottom middle, 60 px up
    game.Tap(button);
    EXPECT_EQ(game.Find<SandboxButton>("Button Logic").presses, 1);
    EXPECT_EQ(game.Find<Text>("Label").text, "눌렀어요 1번!");
    EXPECT_TRUE(game.Find<AudioSource>("Sound").isPlaying());
    game.Tap({640, 400});
    EXPECT_EQ(game.Find<SandboxButton>("Button Logic").presses, 1) << "a tap beside it does nothing";
}

TEST_F(Sandbox, DraggingTheConeMovesItWithTheFinger) {
    game.Step();
    const Vec3 before = game.Find("Cone").transform().position();
    const Vec2 from = game.ScreenPointOf("Cone");
    game.Drag(from, from + Vec2(144, -72), 12);  // 2 units right, 1 down at 72 px a unit
    const Vec3 after = game.Find("Cone").transform().position();
    EXPECT_NEAR(after.x - before.x, 2, 0.02);
    EXPECT_NEAR(after.y - before.y, -1, 0.02);
}

TEST_F(Sandbox, ConeDrawsOverTheStarBehindIt) {
    // The cone sits on the "Upside_Object" sorting layer, the star on "Default": where they
    // overlap, the cone's pink scoop shows.
    game.Step();
    const Vec2 scoop = game.ScreenPointOf("Cone") + Vec2(-20, 30);
    const Bitmap screen = game.runtime().render().ReadScreen();
    const int x = static_cast<int>(scoop.x), y = screen.height - 1 - static_cast<int>(scoop.y);
    const std::uint8_t* px = &screen.pixels[(static_cast<std::size_t>(y) * screen.width + x) * 4];
    EXPECT_GT(px[0], 200);  // pink: strong red,
    EXPECT_LT(px[1], 180);  // less green
}

}  // namespace
