/*
 * Sizes an orthographic camera so that the whole reference frame stays visible, at start and again
 * whenever the screen size differs from the last one fitted.
 */
#include "frontend/FitReferenceFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"

// Windows narrower than the reference grow the height to keep the width: half height 5 at aspect
// 1.5 becomes 7.5 in a 1000 by 1000 window, and stays 5 at 2000 by 1000.
float FitReferenceFrame::HalfHeightFor(float referenceHalfHeight, float referenceAspect, float w,
                                       float h) {
    if (w <= 0 || h <= 0) return referenceHalfHeight;
    return referenceHalfHeight * std::max(1.0f, referenceAspect / (w / h));
}

void FitReferenceFrame::Start() { Fit(); }

// A window resized or a tablet turned: fit again.
void FitReferenceFrame::Update() {
    if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) Fit();
}

void FitReferenceFrame::Fit() {
    // Recorded even without a camera, so Update does not refit every frame.
    fittedWidth_ = engine::Screen::width();
    fittedHeight_ = engine::Screen::height();
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->orthographicSize =
            HalfHeightFor(referenceHalfHeight, referenceAspect, static_cast<float>(fittedWidth_),
                          static_cast<float>(fittedHeight_));
}

void FitReferenceFrame::Reflect(engine::Fields& f) {
    f("referenceHalfHeight", referenceHalfHeight);
    f("referenceAspect", referenceAspect);
}
