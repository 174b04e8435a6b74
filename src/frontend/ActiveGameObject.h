#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A screen switcher: turns one set of objects on and another off, and back.
class ActiveGameObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> enableObjects;
    std::vector<engine::Ref<engine::GameObject>> disableObjects;

    void ActiveScript();
    void ActiveScriptReverse();

    void Reflect(engine::Fields& f) override;
};
