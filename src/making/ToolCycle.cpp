/*
 * Runs a tool through one serving as a chain of callbacks and coroutines: RequestScoop starts a
 * flight, the arrival callback plays "Move", AddIceCream flies on to the rack, and the next
 * arrival plays "Drop". The clips call back by name into the middle of this chain to dig and to
 * release the scoop. Steps hand results on through iceCreamData and iceCream_GameObject, where
 * null means nothing was dug or nothing is left to release. The isScooping flag on the customer
 * manager is held from the request until FinishCycle finds no further request.
 */
#include "making/ToolCycle.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "framework/CoroutineAPI.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/MakingCommon.h"
#include "shop/CustomerManager.h"

using TaviAPI::CoroutineAPI;

void ToolCycle::Reflect(engine::Fields& f) {
    f("smoothRotate", smoothRotate);
    f("iceCreamOnScoop", iceCreamOnScoop);
    f("scoopUpClips", scoopUpClips);
    f("pickClip", pickClip);
    f("dropClip", dropClip);
}

void ToolCycle::Methods(engine::MethodTable& m) {
    // Clips look methods up by these strings, so the names must match the events in the clips. The
    // dig goes through a void wrapper that drops the bool result; AddIceCream reads the outcome
    // from iceCreamData instead.
    m("TryToAddIceCream", &ToolCycle::DigFromAnimation);
    m("DropIceCreamSprite", &ToolCycle::DropIceCreamSprite);
}

void ToolCycle::Start() {
    animator = GetComponent<engine::Animator>();
    setPosition = GetComponent<SetPosition_Object>();
    if (engine::GameObject* origin = engine::GameObject::Find(traits().originName))
        originPoint = &origin->transform();
    state = ToolState::None;
}

void ToolCycle::SetScooping(bool on) {
    if (auto* customers = making::Customers()) customers->isScooping = on;
}

void ToolCycle::SetAnimatorOn(bool on) {
    if (animator) animator->SetEnabled(on);
}

void ToolCycle::RequestScoop(engine::Transform* target) {
    SetScooping(true);
    targetIceCream = target;
    // Marks the request as pending. MoveToIceCream clears it when the flight starts, and
    // FinishCycle reads it to choose between the next tub and home.
    isPickTool = true;
    // A tub tapped while the tool waits to go home is served from where the tool is.
    if (recall) {
        // Without this stop, the delayed ReturnToOrigin would pull the tool home in the middle of
        // the new flight.
        StopCoroutine(recall);
        recall = {};
        MoveToIceCream();
        return;
    }
    // A busy tool takes nothing more from the request here: the new target and the pending mark
    // wait for FinishCycle.
    if (state != ToolState::None) return;
    making::PlayClip(pickClip);
    MoveToIceCream();
}

void ToolCycle::MoveToIceCream() {
    isPickTool = false;
    // Cleared before each flight, so a dig that finds nothing cannot serve the flavour of the
    // previous cycle.
    iceCreamData.reset();
    iceCream_object.reset();
    if (!setPosition || !targetIceCream) {
        // Nowhere to fly: the request is dropped rather than holding the lock.
        SetScooping(false);
        ReturnToOrigin();
        return;
    }
    if (smoothRotate) {
        smoothRotate->InteractionBegin();
        SetAnimatorOn(false);
        smoothRotate->SetEnabled(true);
        float angle = smoothRotate->transform().rotation();
        // Brings the angle into the signed range so that the turn to 0 takes the short way: 350
        // becomes -10 and turns 10 degrees, not 350. An angle of exactly 180 stays as it is.
        if (angle > 180) angle -= 360;
        smoothRotate->startZAngle = angle;
        smoothRotate->targetZAngle = 0;
        smoothRotate->Init();
    }
    if (iceCreamOnScoop) iceCreamOnScoop->SetEnabled(false);
    state = ToolState::Pick;
    setPosition->target_Transform = targetIceCream;
    setPosition->targetPos_Internal = {};
    setPosition->CompleteEffect += [this] { ActiveInteraction(); };
    setPosition->ActiveScript();
}

void ToolCycle::ActiveInteraction() {
    if (traits().lockOnArrival) SetScooping(true);
    state = ToolState::Wait;
    SetAnimatorOn(true);
    StartCoroutine(WaitForScoop());
}

engine::Routine ToolCycle::WaitForScoop() {
    if (animator) animator->Play("Move", -1, 0);
    // The animator is given a frame to enter the clip just started, so the length read next is
    // that of "Move" and not of the state before it. The same wait precedes "Drop" in WaitForDrop.
    co_await CoroutineAPI::WaitForEndOfFrame();
    if (animator)
        co_await CoroutineAPI::WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
    if (traits().animatorOffWhileCarrying) SetAnimatorOn(false);
    AddIceCream();
}

// Searches for an "IceCream" hit at the tool's own screen point, not at the finger, so the tool
// must already be over the tub. An exception during the search is logged and counts as a miss. The
// scoop-up sound plays on a miss too, but iceCreamData stays empty, and that ends the cycle in
// AddIceCream.
bool ToolCycle::TryToAddIceCream() {
    IceCream_InteractionObject* flavour = nullptr;
    try {
        const auto hit =
            TaviAPI::InputAPI::SearchHitWithVec2(making::ScreenPointOf(transform()), "IceCream");
        if (hit) flavour = hit.collider->gameObject().GetComponent<IceCream_InteractionObject>();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        flavour = nullptr;
    }
    making::PlayRandomClip(scoopUpClips);
    if (!flavour || !flavour->GetIceCreamData()) return false;
    iceCream_object = flavour;
    loaded_IceCreamSprite = flavour->GetSprite(traits().spriteIndex);
    iceCreamData = flavour->GetIceCreamData();
    if (iceCreamOnScoop) {
        iceCreamOnScoop->sprite = loaded_IceCreamSprite;
        iceCreamOnScoop->SetEnabled(true);
    }
    flavour->ActiveIceCreamHole();
    return true;
}

void ToolCycle::AddIceCream() {
    IceCreamRackObject* rack = making::MainRack();
    // A dig that found no flavour, or a container that is gone, ends the cycle here: nothing
    // is added, the lock is let go and the tool goes on or home.
    if (!iceCreamData || !rack || !rack->iceCreamContainer() || !setPosition) {
        if (iceCreamOnScoop) iceCreamOnScoop->sprite = nullptr;
        FinishCycle();
        return;
    }
    state = ToolState::Move;
    // The rack gets the scoop before the tool flies over, because the flight's target is taken
    // from the new scoop's position. The object is kept so that DropIceCreamSprite can switch it
    // on later.
    engine::GameObject* scoop = rack->AddIceCream(iceCreamData, "");
    iceCream_GameObject = scoop;
    if (!scoop) {
        FinishCycle();
        return;
    }
    const engine::Vec3 slot = scoop->transform().position();
    // The lift is added to the slot's height: for the paddle a slot at y 1.0 gives a stop at
    // 1.432, while the scoop tool with lift 0 stops at the slot itself.
    setPosition->targetPos_Internal = {slot.x, slot.y + traits().dropLift};
    setPosition->CompleteEffect += [this] { CompeleteEffect(); };
    setPosition->ActiveScript();
}

void ToolCycle::CompeleteEffect() {
    SetAnimatorOn(true);
    state = ToolState::Done;
    StartCoroutine(WaitForDrop());
}

engine::Routine ToolCycle::WaitForDrop() {
    if (animator) animator->Play("Drop", -1, 0);
    co_await CoroutineAPI::WaitForEndOfFrame();
    if (animator)
        co_await CoroutineAPI::WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
    // A clip that never released the scoop must not lose it.
    if (iceCream_GameObject && !iceCream_GameObject->activeSelf()) DropIceCreamSprite();
    FinishCycle();
}

// Can be called twice for one scoop: the first call shows it and forgets it, so a later call finds
// nothing to show.
void ToolCycle::DropIceCreamSprite() {
    if (iceCream_GameObject) iceCream_GameObject->SetActive(true);
    iceCream_GameObject.reset();
    if (iceCreamOnScoop) iceCreamOnScoop->sprite = nullptr;
}

void ToolCycle::FinishCycle() {
    // The lock stays through a flight to a tub asked for meanwhile, so the container the
    // scoop is meant for cannot be sold or replaced before it arrives.
    SetScooping(isPickTool);
    SetAnimatorOn(false);
    if (isPickTool) {
        ResetLooks();
        MoveToIceCream();
        return;
    }
    // The state is not reset during this delay, which is why RequestScoop tests the recall handle
    // before the state.
    recall = StartCoroutine(delayToRecall(kRecallDelay));
}

engine::Routine ToolCycle::delayToRecall(float delayTime) {
    co_await CoroutineAPI::WaitForSeconds(delayTime);
    // Cleared before going home, so the next request takes the normal path through the state test
    // instead of stopping a routine that has run out.
    recall = {};
    ReturnToOrigin();
}

void ToolCycle::ReturnToOrigin() {
    if (originPoint) transform().SetPosition(originPoint->position());
    SetNone();
    if (smoothRotate) smoothRotate->InteractionEnd();
    if (transform().childCount() > 0) {
        engine::Transform* first = transform().GetChild(0);
        // Zeroed first because Rotate adds to the current rotation; otherwise a tilt of 40 would
        // become 80 after the second return.
        first->SetLocalRotation(0);
        first->Rotate(traits().restTilt);
    }
}

void ToolCycle::SetNone() {
    state = ToolState::None;
    making::PlayClip(dropClip);
    SetAnimatorOn(false);
    ResetLooks();
}

void Scoop_DragObject::Start() {
    // The base Start runs first for the shared components; ResetLooks can then set the first
    // sprite, which needs switchSprite to be found.
    ToolCycle::Start();
    switchSprite = GetComponent<SwitchSprite>();
    ResetLooks();
}

const ToolCycle::Traits& Scoop_DragObject::traits() const {
    static const Traits kScoop{"ScoopOriginPoint", 40, 1, 0, true, false};
    return kScoop;
}

void Scoop_DragObject::ResetLooks() {
    if (switchSprite) switchSprite->SetSwitchSprite(0);
}

const ToolCycle::Traits& Paddle_TouchObject::traits() const {
    static const Traits kPaddle{"PaddleOriginPoint", 90, 2, kDropLift, false, true};
    return kPaddle;
}
