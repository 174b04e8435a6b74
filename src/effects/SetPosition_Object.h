#pragma once

#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// The straight-line mover: walks an object at constant speed, smoothly or in hops, until it is
// within 0.27 units of its target.
class SetPosition_Object : public ObjectBase {
public:
    using effect = engine::Callbacks;
    static constexpr float kArrivalDistance = 0.27f;

    engine::Ref<engine::GameObject> thisGameObject;
    engine::Ref<engine::Transform> target_Transform;
    std::string target_GameObjectName;
    float speed = 0;
    bool isXPos_Only = false;
    bool isWalk = false;
    float stepWeight = 0;
    float stepFreqTime = 0;
    bool isXFilp = false;
    // (0, 0) means no point is set; callers may preset it before starting.
    engine::Vec2 targetPos_Internal;
    effect CompleteEffect;
    effect StartEffect;

    void ActiveScript();
    bool GetIsActve() const { return isActive; }
    // Seconds to the target at `speed`, or -1 when there is no object, target or speed.
    float GetHeuristicArrivalTime() const;

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

private:
    void SetUp();
    // One step towards the target; true on arrival, where the object is placed on it.
    bool Move();
    void SelfCompleteEffect();

    engine::Vec2 walkTempPos;
    bool isActive = false;
    int step = 0;
    float walkTime = 0;
};
