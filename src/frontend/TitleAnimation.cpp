/*
 * After the start, takes half a unit of alpha per second from the pictures in its hierarchy, so a
 * half-transparent one is gone after one second; the search is repeated each frame and finds
 * pictures added later.
 */
#include "frontend/TitleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

void TitleAnimation::Update() {
    if (!animateStarted) return;
    const float step = engine::Time::deltaTime() * 0.5f;
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer->color.a > 0) renderer->color.a -= step;
    for (auto* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        if (graphic->color.a > 0) graphic->color.a -= step;
}
