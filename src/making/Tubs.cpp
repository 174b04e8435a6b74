/*
 * Passes a tap on a tub to the tool that suits the ordered container, and shows the dent left by a
 * dig. TouchIceCream_Object picks the tool by tag and calls RequestScoop; the tool's cycle does
 * the rest. IceCreamHole_Object runs a timed fade on the renderer it is given.
 */
#include "making/Tubs.h"

#include <exception>

#include "effects/FadeOutSprite_Object.h"
#include "engine/core/GameObject.h"
#include "framework/TaviDebugger.h"
#include "making/IceCream_InteractionObject.h"
#include "making/MakingCommon.h"
#include "making/ToolCycle.h"
#include "shop/CustomerManager.h"

void TouchIceCream_Object::Reflect(engine::Fields& f) {
    f("scoopPoint", scoopPoint);
    f("paddlePoint", paddlePoint);
}

void TouchIceCream_Object::Start() {
    state = BucketState::None;
    setColor = GetComponent<SetColorSmooth_Object>();
    const auto* flavour = GetComponent<IceCream_InteractionObject>();
    if (!setColor || !flavour || !flavour->GetIceCreamHole()) return;
    // The flash colours the parent of the hole, so the hole must be placed directly under the
    // tub's surface.
    if (engine::Transform* surface = flavour->GetIceCreamHole()->transform().parent())
        setColor->targetRenderer = surface->GetComponent<engine::SpriteRenderer>();
}

void TouchIceCream_Object::InteractionBegin() {
    const CustomerManager* customers = making::Customers();
    // A running scoop is not refused here: RequestScoop keeps the tap for a busy tool.
    if (!customers || customers->isBuying || customers->isTopping) return;
    const auto& record = customers->craftOrderData;
    if (!record || record->container.empty() || state != BucketState::None) return;
    try {
        if (setColor) setColor->ActiveScript();
        const bool pint = record->container == "Pint";
        engine::GameObject* tool = engine::GameObject::FindWithTag(pint ? "Paddle" : "Scoop");
        auto* cycle = tool ? tool->GetComponent<ToolCycle>() : nullptr;
        if (!cycle) return;
        cycle->RequestScoop(pint ? paddlePoint.get() : scoopPoint.get());
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
}

void IceCreamHole_Object::ActiveIceCreamHole(engine::SpriteRenderer* renderer) {
    iceCreamHole = renderer;
    auto* fade = GetComponent<FadeOutSprite_Object>();
    if (!renderer || !fade) return;
    // A dig during a fade just rewinds it, so a dent 3 seconds old gets its full 7 seconds again.
    // The callbacks from the first start still apply and are not added twice.
    if (fade->GetIsActive()) {
        fade->SetCurrentTime(0);
        return;
    }
    fade->StartEffect.Clear();
    fade->StartEffect += [this] { StartEffect(); };
    fade->CompleteEffect += [this] { CompeleteEffect(); };
    fade->target.clear();
    fade->target.emplace_back(renderer);
    fade->time = kFadeTime;
    fade->isLoop = false;
    fade->ActiveScript();
}

void IceCreamHole_Object::StartEffect() {
    // The renderer is switched off when a fade completes, so each new fade has to switch it on
    // first.
    if (iceCreamHole) iceCreamHole->SetEnabled(true);
}

void IceCreamHole_Object::CompeleteEffect() {
    if (iceCreamHole) iceCreamHole->SetEnabled(false);
}
