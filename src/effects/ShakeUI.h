/*
 * Directs the shaking of Shaker at the object's RectTransform, which is looked up on each enable.
 */
#pragma once

#include "effects/Shaker.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Shakes its scene object's screen-layout transform.
class ShakeUI : public Shaker {
protected:
    void OnEnable() override;
    engine::Transform& ShakenTransform() override;

private:
    engine::Ref<engine::RectTransform> thisRectTransform;
};
