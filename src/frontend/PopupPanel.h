#pragma once

#include "engine/core/Behaviour.h"

// A popup's panel: pops in with its "ClearPopup" animation each time it is shown.
class PopupPanel : public engine::Behaviour {
protected:
    void OnEnable() override;
};
