#pragma once

#include "objects/ObjectBase.h"

// Collects the coin on the counter into the score: on a tap, or when a served customer walks
// out. The coin flies with the smooth mover on this object, when it has one.
class RewardRecovery_Object : public TouchObjectBase {
public:
    void InteractionBegin() override;
    void CompleteReward();
};
