/*
 * Passes UI states and two calls made by name on to the ActiveGameObject component beside it. Init
 * has to run before OnOpenUI, as it finds that component; without one, OnOpenUI still records the
 * state but shows nothing.
 */
#include "frontend/IntroUIController.h"

#include "engine/core/GameObject.h"
#include "frontend/ActiveGameObject.h"

void IntroUIController::Init() {
    iState = UIState::None;
    activeGameObject = gameObject().GetComponent<ActiveGameObject>();
}

void IntroUIController::OnOpenUI(UIState uiState) {
    // End receives the state being left, so it has to run before iState is overwritten.
    End(iState);
    iState = uiState;
    ActiveGameObject* active = activeGameObject.get();
    if (!active) return;
    if (uiState == UIState::None) active->ActiveScriptReverse();
    if (uiState == UIState::Intro) active->ActiveScript();
}

void IntroUIController::SetTitleShow() {
    if (auto* active = activeGameObject.get()) active->SetTitleUI(true);
}

void IntroUIController::TitleGone() {
    if (auto* active = activeGameObject.get()) active->TitleGone();
}

// IntroSceneInstance reaches both methods through these strings, so a rename has to be made on
// both sides.
void IntroUIController::Methods(engine::MethodTable& m) {
    m("SetTitleShow", &IntroUIController::SetTitleShow);
    m("TitleGone", &IntroUIController::TitleGone);
}
