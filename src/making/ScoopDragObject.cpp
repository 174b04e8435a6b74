/*
 * Turns a finger's swipe over a tub into a scoop and drops it on a rack. Fixed steps watch the
 * swipe: the top zone stores the flavour and starts the clock, and the bottom zone loads the
 * sprite if the time has not run out. Lifting the finger leads to Drop, from the frame update or
 * from SelfDestroy, whichever comes first.
 */
#include "making/ScoopDragObject.h"

#include "engine/core/Time.h"
#include "framework/InputAPI.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/MakingCommon.h"

using TaviAPI::InputAPI;

void ScoopDragObject::Reflect(engine::Fields& f) {
    f("iceCreamOnScoop", iceCreamOnScoop);
    f("isPaddle", isPaddle);
    f("swipeTime", swipeTime);
    f("scoopUpClips", scoopUpClips);
    f("pickClip", pickClip);
    f("dropClip", dropClip);
}

void ScoopDragObject::Start() {
    SetInteractionActive(true);
    making::PlayClip(pickClip);
}

IceCream_InteractionObject* ScoopDragObject::FlavourUnder(const char* tag) const {
    const auto hit = InputAPI::SearchHitWithVec2(making::ScreenPointOf(transform()), tag);
    if (!hit) return nullptr;
    // The zone colliders are children of the object that carries the flavour, so the lookup goes
    // one level up.
    engine::Transform* parent = hit.collider->transform().parent();
    return parent ? parent->GetComponent<IceCream_InteractionObject>() : nullptr;
}

void ScoopDragObject::PassiveFixedUpdate() {
    // A sprite on the scoop means it is full, so one scoop is taken at most until it is emptied.
    if (!iceCreamOnScoop || iceCreamOnScoop->sprite) return;
    const InputType phase = InputAPI::GetCurrentInputType(0);
    if (phase == InputType::Moved || phase == InputType::Stationary) {
        if (auto* top = FlavourUnder("IceCream_Top")) {
            iceCream_object = top;
            iceCreamData = top->GetIceCreamData();
            loaded_IceCreamSprite = top->GetSprite(isPaddle ? 2 : 1);
            // Refilled on each step over the top zone, so time spent there costs nothing. With
            // swipeTime 1.0 and a fixed step of 0.02 s, about 50 steps remain after leaving it.
            currentSwipeTime = swipeTime;
            return;
        }
        auto* bottom = currentSwipeTime > 0 ? FlavourUnder("IceCream_Bottom") : nullptr;
        // Compares record pointers, so a swipe from one flavour's top zone to another's bottom
        // zone takes nothing.
        if (bottom && iceCreamData && bottom->GetIceCreamData() == iceCreamData) {
            iceCreamOnScoop->sprite = loaded_IceCreamSprite;
            making::PlayRandomClip(scoopUpClips);
            bottom->ActiveIceCreamHole();
        }
    }
    // The swipe's clock runs from leaving the top zone, wherever the finger is meanwhile.
    currentSwipeTime -= engine::Time::fixedDeltaTime();
}

void ScoopDragObject::PassiveUpdate() {
    if (InputAPI::GetCurrentInputType(0) == InputType::Ended) Drop();
}

void ScoopDragObject::InteractionEnd() { DragDropObjectBase::InteractionEnd(); }

void ScoopDragObject::SelfDestroy() {
    if (InputAPI::GetCurrentInputType(0) == InputType::Ended) Drop();
    DragDropObjectBase::SelfDestroy();
}

void ScoopDragObject::Drop() {
    if (dropped || !iceCreamOnScoop || !iceCreamOnScoop->sprite) return;
    // Set before the rack search, so a full scoop gets one attempt, even if both callers reach
    // Drop in the same frame or no rack is hit.
    dropped = true;
    const auto hit = InputAPI::SearchHitWithVec2_IncludingComponent<IceCreamRackObject>(
        making::ScreenPointOf(transform()), "");
    if (!hit) return;
    auto* rack = hit.collider->gameObject().GetComponent<IceCreamRackObject>();
    if (engine::GameObject* scoop = rack->AddIceCream(iceCreamData, "")) {
        scoop->SetActive(true);
        making::PlayClip(dropClip);
    }
    iceCreamOnScoop->sprite = nullptr;
}
