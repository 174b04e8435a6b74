#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class StoreFinder;
class LoadScene_TouchObject;

// Shows a child on the map what to tap: the store to play next (the first not yet cleared)
// bounces gently, each cleared store wears its mark (its child "Cleared"), and on the
// player's first visit the guide hand taps the next store after `handDelay` seconds without a
// touch. Nothing here takes a touch: taps still reach the stores.
class MapGuide : public engine::Behaviour {
public:
    // Set once the hand has shown on the map.
    static constexpr const char* kSeenKey = "MapGuide_Seen";

    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::Animator> handAnimator;
    float handDelay = 3;
    // The bounce: how much the store grows and squashes, and how long one hop takes.
    float bounceScale = 0.05f;
    float bounceSeconds = 1.2f;

    // The store to play next: the first not cleared, or none when all are.
    static LoadScene_TouchObject* NextStore(const StoreFinder& finder);

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Bounce(LoadScene_TouchObject& store);
    bool ShowHandAt(const LoadScene_TouchObject& store);
    void HideHand();

    engine::Ref<engine::GameObject> bouncing_;
    bool firstVisit_ = false;
    float idle_ = 0, clock_ = 0;
};
