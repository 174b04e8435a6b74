#pragma once

#include "engine/core/Behaviour.h"

// Base of the customers. Not registered with the object registry: the customer manager
// drives its own pawns and destroys those whose content set isDead.
class PawnBase : public engine::Behaviour {
public:
    bool isDead = false;

    virtual void PassiveUpdate() {}
    virtual void PassiveFixedUpdate() {}

    void Reflect(engine::Fields& f) override { f("isDead", isDead); }
};
