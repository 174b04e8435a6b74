/*
 * Opens the stage-clear popup and reveals the exit sign later, on request. Init must come before
 * OnOpenUI, which uses the switcher that Init fetches.
 */
#include "shop/StageClearUIController.h"

#include "frontend/ActiveGameObject.h"

void StageClearUIController::Reflect(engine::Fields& f) { f("ExitIcon", ExitIcon); }

void StageClearUIController::Init() {
    iState = UIState::None;
    activeGameObject = gameObject().GetComponent<ActiveGameObject>();
    if (ExitIcon) ExitIcon->SetActive(false);
}

void StageClearUIController::OnOpenUI(UIState uiState) {
    End(iState);
    iState = uiState;
    // Other states are recorded but show nothing.
    if (uiState == UIState::Popup) activeGameObject->ActiveScript();
}

void StageClearUIController::ExitIconShow() {
    if (ExitIcon) ExitIcon->SetActive(true);
}
