#include "effects/ShakeUI.h"

#include "engine/core/GameObject.h"

void ShakeUI::OnEnable() {
    Shaker::OnEnable();
    thisRectTransform = GetComponent<engine::RectTransform>();
}

// The layout rect carries no rotation of its own; its object's transform turns it.
engine::Transform& ShakeUI::ShakenTransform() { return thisRectTransform->transform(); }
