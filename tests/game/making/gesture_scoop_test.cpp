// The gesture scoop: dragged from its stand, swiped down across a tub, dropped on the rack.
#include "engine/render/Camera.h"
#include "game/making/MakingFixture.h"

namespace making_test {
namespace {

using Gesture = MakingTable;

// Takes the height in the local space of the tub's Surface, so the point follows the tub's place
// and scale, and then converts it to the screen point the finger needs.
engine::Vec2 TubZone(engine::testing::Driver& game, const std::string& tub, float localY) {
    const engine::Transform& surface = *game.Find(tub).transform().Find("Surface");
    return engine::Camera::main()->WorldToScreenPoint(surface.TransformPoint({0, localY, 0})).xy();
}

struct SwipeCase {
    const char* name;
    const char* bottomTub;  // where the swipe ends
    // The finger rests between the zones for this many frames: 5 is quick enough for a scoop, 80
    // is too slow.
    int framesBetween;      // from the top zone to the bottom zone
    bool takes;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is mixed in because MakingTable already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class Swipes : public MakingTable, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, TakeAScoopOnlyDownOneTubInTime) {
    const SwipeCase& c = GetParam();
    PutOnRack("Corn");
    const engine::Vec2 stand = at("GestureScoopStand");
    game.FingerDown(stand);
    game.Step(1);
    game.FingerMove(stand + engine::Vec2{0, 20});
    game.Step(3);
    // The swipe starts in the top zone at 0.65, pauses at 0.3 and ends at -0.05, on the same tub
    // or another.
    game.FingerMove(TubZone(game, "Tub_Straw", 0.65f));
    game.Step(4);
    game.FingerMove(TubZone(game, "Tub_Straw", 0.3f));  // between the zones
    game.Step(c.framesBetween);
    game.FingerMove(TubZone(game, c.bottomTub, -0.05f));
    game.Step(4);
    // Failing swipes are dropped on the rack as well, so the swipe alone decides the result.
    game.FingerMove(rackPoint());
    game.Step(4);
    game.FingerUp(rackPoint());
    game.Step(3);
    EXPECT_EQ(recorded(), c.takes ? std::vector<std::string>{"Straw"} : std::vector<std::string>{});
    // The dragged scoop goes away after the drop, whether or not it carried ice cream.
    EXPECT_EQ(engine::GameObject::Find("GestureScoop"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Swipes,
                         ::testing::Values(SwipeCase{"quick", "Tub_Straw", 5, true},
                                           SwipeCase{"slow", "Tub_Straw", 80, false},
                                           SwipeCase{"other_tub", "Tub_Mango", 5, false}));

}  // namespace
}  // namespace making_test
