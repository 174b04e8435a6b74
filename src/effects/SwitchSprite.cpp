/*
 * Swaps a renderer's sprite by index and can put back the one it had at Start, which is kept in
 * deltaSprite. Both setters do nothing once the object is destroyed or when there is no target.
 */
#include "effects/SwitchSprite.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/TaviDebugger.h"

void SwitchSprite::Start() {
    try {
        deltaSprite = target->sprite;
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        ExceptionHandling();
    }
}

void SwitchSprite::SetSwitchSprite(int index) {
    if (IsDestroy() || !target) return;
    // An index outside the list is logged and leaves the shown sprite as it is.
    if (index < 0 || index >= static_cast<int>(switchSprite.size())) {
        TaviDebugger::Log("SwitchSprite: no sprite " + std::to_string(index));
        return;
    }
    target->sprite = switchSprite[static_cast<std::size_t>(index)];
}

void SwitchSprite::SetOriginSprite() {
    if (IsDestroy() || !target) return;
    target->sprite = deltaSprite;
}

void SwitchSprite::Reflect(engine::Fields& f) {
    f("switchSprite", switchSprite);
    f("target", target);
}
