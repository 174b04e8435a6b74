#pragma once

#include "engine/core/Behaviour.h"

// The making test table is not a stage, so no play phase runs it: this drives the customer,
// input and object managers in the play phase's order, each frame and fixed step.
class MakingTable : public engine::Behaviour {
protected:
    void Update() override;
    void FixedUpdate() override;
};
