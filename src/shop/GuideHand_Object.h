#pragma once

#include <cstddef>
#include <string>

#include "data/OrderData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class BuyObject;

// A pointing hand that shows a stuck child the next step of the seated customer's order:
// the shelf item of the ordered container, the tub of the next missing flavour, the spoon
// holder, or a drag from the rack to the customer. It shows at once on the player's first
// stage ever and after `idleDelay` seconds without progress (a container placed, a scoop or
// spoon added, an ice cream served); any touch hides it. In the craft popup it shows each
// tap there (flavour button, tool, big tub, tool, and at last the close button) after
// `popupIdleDelay` seconds without a touch. It has no collider, so touches reach what lies
// under it.
class GuideHand_Object : public ObjectBase {
public:
    // Set once the hand has been shown on a first stage.
    static constexpr const char* kSeenKey = "GuideHand_Seen";

    enum class Gesture { None, Tap, Drag };
    struct Step {
        Gesture gesture = Gesture::None;
        // Where the fingertip taps, or where a drag starts and ends (world units).
        engine::Vec2 from, to;
    };

    // The child with the hand's sprite and animator; shown only while guiding.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::Animator> handAnimator;
    float idleDelay = 7;
    float popupIdleDelay = 3;

    bool IsShowing() const { return hand && hand->activeSelf(); }

    void PassiveUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    // What the rack holds, compared frame to frame to notice progress.
    struct Progress {
        const OrderData* record = nullptr;
        std::string container;
        std::size_t scoops = 0;
        int spoons = 0;
        bool operator==(const Progress&) const = default;
    };

    static Progress ReadProgress();
    static BuyObject* SeatedCustomer();
    static Step NextStep();
    static Step PopupStep();
    // The hand's scale for a fingertip there: -1 where it would leave the screen.
    engine::Vec2 FacingFor(engine::Vec2 fingertip) const;
    void Show(const Step& step);
    void Hide();
    void FollowDrag();

    float idleTime_ = 0;
    bool showAtOnce_ = false;
    bool inPopup_ = false;
    Progress progress_;
    Step shown_;
};
