/*
 * Restarts the panel's animation at each enabling; a missing animator is logged and the popup
 * still appears, as the exception does not leave OnEnable.
 */
#include "frontend/PopupPanel.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/TaviDebugger.h"

void PopupPanel::OnEnable() {
    try {
        auto* animator = GetComponent<engine::Animator>();
        if (!animator)
            throw std::runtime_error("PopupPanel: no animator on " + gameObject().name());
        // The start time 0 replays the animation from its beginning, even if the panel was hidden
        // halfway through.
        animator->Play("ClearPopup", -1, 0);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}
