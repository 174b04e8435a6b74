#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/UIControllerBase.h"

class ActiveGameObject;

// The stage-clear screen: its switcher shows the popup, and the exit sign tells the player
// that a touch leaves.
class StageClearUIController : public UIControllerBase {
public:
    engine::Ref<ActiveGameObject> activeGameObject;
    UIState iState = UIState::None;
    // The touch-to-leave sign; may be absent.
    engine::Ref<engine::GameObject> ExitIcon;

    void Init() override;
    void OnOpenUI(UIState uiState) override;
    void End(UIState) override {}
    void ExitIconShow();

    void Reflect(engine::Fields& f) override;
};
