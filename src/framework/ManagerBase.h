#pragma once

#include "engine/core/Behaviour.h"

// Base of the managers. Their engine callbacks carry no game logic: the current scene phase
// drives them through the two passive operations.
class ManagerBase : public engine::Behaviour {
public:
    virtual void PassiveUpdate() {}
    virtual void PassiveFixedUpdate() {}
};
