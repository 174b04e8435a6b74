/*
 * Fades a panel from opaque to hidden once, starting at Awake, and passes a request for the setup
 * popup on to the ad manager if there is one.
 */
#include "frontend/StageSelectFade.h"

#include "ads/AdvertiseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/CoroutineAPI.h"

void StageSelectFade::Awake() { StartCoroutine(FadeOut(1.0f)); }

engine::Routine StageSelectFade::FadeOut(float) {
    engine::Image* panel = FadePanel.get();
    if (!panel) co_return;
    // Activated here, so the panel can be kept inactive in the scene until it is needed.
    panel->gameObject().SetActive(true);
    engine::Color color = panel->color;
    color.a = 1;
    while (color.a > 0) {
        color.a -= engine::Time::deltaTime();
        // FadePanel is tested again on each pass because the panel may go away during a wait; the
        // raw pointer is used only before the first one.
        if (FadePanel) FadePanel->color = color;
        co_await TaviAPI::CoroutineAPI::WaitForEndOfFrame();
    }
    if (FadePanel) FadePanel->gameObject().SetActive(false);
}

void StageSelectFade::OnSetupPopupShow() {
    if (AdvertiseManager::adManager) AdvertiseManager::adManager->OnSetupPopupShow();
}

void StageSelectFade::Reflect(engine::Fields& f) { f("FadePanel", FadePanel); }

void StageSelectFade::Methods(engine::MethodTable& m) {
    m("OnSetupPopupShow", &StageSelectFade::OnSetupPopupShow);
}
