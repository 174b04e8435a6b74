/*
 * Keeps camera viewports at the target aspect. ResolutionFix polls the safe area in an endless
 * coroutine and recomputes its camera's rect when the size changes; CopyMainCamera does no fitting
 * of its own and takes over whatever rect the main camera has.
 */
#include "frontend/ResolutionFix.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "framework/CoroutineAPI.h"

engine::Rect ResolutionFix::FitViewport(float targetWidthAspect, float targetHeightAspect, float w,
                                        float h) {
    // For a 9:16 target and a safe area of 1080 x 2400, 1.778 / 2.222 gives 0.8, so the rect is
    // {0, 0.1, 1, 0.8}. At 1080 x 1440 the quotient is 1.333, and the cap at 1 keeps the full
    // height.
    const float f = std::min((targetHeightAspect / targetWidthAspect) / (h / w), 1.0f);
    return {0, (1 - f) / 2, 1, f};
}

void ResolutionFix::Start() {
    thisCamera = gameObject().GetComponent<engine::Camera>();
    StartCoroutine(CheckResize());
}

engine::Routine ResolutionFix::CheckResize() {
    // Zeroed so that the first pass sees a real size as a change and sets the viewport without
    // waiting.
    ScreenWidth = ScreenHeight = 0;
    for (;;) {
        const engine::Rect safe = engine::Screen::safeArea();
        const int w = static_cast<int>(safe.width), h = static_cast<int>(safe.height);
        if (w != ScreenWidth || h != ScreenHeight) {
            ScreenWidth = w;
            ScreenHeight = h;
            SetResolution();
        }
        co_await TaviAPI::CoroutineAPI::WaitForSeconds(1.0f);
    }
}

void ResolutionFix::SetResolution() {
    const engine::Rect safe = engine::Screen::safeArea();
    // A side of zero would put a division by zero into FitViewport.
    if (!thisCamera || safe.width <= 0 || safe.height <= 0) return;
    thisCamera->rect = FitViewport(targetWidthAspect, targetHeightAspect, safe.width, safe.height);
}

void ResolutionFix::Reflect(engine::Fields& f) {
    f("targetWidthAspect", targetWidthAspect);
    f("targetHeightAspect", targetHeightAspect);
}

void CopyMainCamera::Start() { thisCamera = gameObject().GetComponent<engine::Camera>(); }

void CopyMainCamera::FixedUpdate() {
    engine::Camera* main = engine::Camera::main();
    if (thisCamera && main && main != thisCamera.get()) thisCamera->rect = main->rect;
}
