#pragma once

#include "data/DataEnums.h"
#include "engine/core/Behaviour.h"

// Base of the screen controllers that scene phases open and switch by state.
class UIControllerBase : public engine::Behaviour {
public:
    virtual void Init() {}
    virtual void OnOpenUI(UIState /*uiState*/) {}
    virtual void End(UIState /*uiState*/) {}
};
