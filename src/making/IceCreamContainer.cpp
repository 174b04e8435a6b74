/*
 * Carries a container through its time at the rack: the flight or drop onto it, then a sale by
 * drag or by tap. The draggable behaviour registers itself with the rack and adds the touchable
 * one if it is missing. Both ways of selling take the rack's order record, set the customer
 * manager's isBuying for the length of the move and offer the container to a BuyObject. An
 * accepted sale clears the manager's craft record; a refused one leaves it alone and puts the
 * container back on the rack's sorting layer.
 */
#include "making/IceCreamContainer.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "framework/InputAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "making/IceCreamRackObject.h"
#include "making/MakingCommon.h"
#include "shop/BuyObject.h"
#include "shop/CustomerManager.h"

namespace {
constexpr const char* kRackTag = "IceCreamRack";
constexpr const char* kSellTag = "IceCream_Sell";
}  // namespace

void IceCreamContainer_DraggableObject::Reflect(engine::Fields& f) {
    f("spriteRenderers", spriteRenderers);
    f("DB_containerName", DB_containerName);
    f("isUI", isUI);
    f("dropRackClip", dropRackClip);
}

void IceCreamContainer_DraggableObject::SetSpritesLayer(const std::string& layerName) {
    for (const auto& renderer : spriteRenderers)
        if (renderer) renderer->sortingLayerName = layerName;
}

int IceCreamContainer_DraggableObject::GetSpritesLayer() const {
    if (spriteRenderers.empty() || !spriteRenderers.front()) return -1;
    return engine::SortingLayerIndex(spriteRenderers.front()->sortingLayerName);
}

void IceCreamContainer_DraggableObject::SetBuying(bool on) {
    if (auto* customers = making::Customers()) customers->isBuying = on;
}

// A container with a SetPosition_Object flies to the rack by itself. The buying flag is set before
// take-off, and AddIceCreamRack clears it at the end of the flight. The handler goes on before
// ActiveScript, so the flight cannot end without it.
void IceCreamContainer_DraggableObject::Start() {
    setPosition_Object = GetComponent<SetPosition_Object>();
    if (isUI) SetSpritesLayer("UI");
    if (setPosition_Object) {
        SetBuying(true);
        // Clearing first leaves AddIceCreamRack as the one handler, whatever the effect held
        // before.
        setPosition_Object->CompleteEffect.Clear();
        setPosition_Object->CompleteEffect += [this] { AddIceCreamRack(); };
        setPosition_Object->ActiveScript();
    }
    if (engine::GameObject* rack = engine::GameObject::FindWithTag(kRackTag))
        iceCreamRack = rack->GetComponent<IceCreamRackObject>();
}

void IceCreamContainer_DraggableObject::AddIceCreamRack() {
    // A copy dropped in its first frame has not looked for the rack yet.
    if (!iceCreamRack)
        if (engine::GameObject* rack = engine::GameObject::FindWithTag(kRackTag))
            iceCreamRack = rack->GetComponent<IceCreamRackObject>();
    if (!iceCreamRack) {
        // A flight that finds no rack must not hold the lock.
        if (setPosition_Object) SetBuying(false);
        return;
    }
    SetSpritesLayer("Upside_Object");
    iceCreamRack->AddIceCreamContainer(&gameObject(), DB_containerName);
    making::PlayClip(dropRackClip);
    // A container that already has the touchable behaviour keeps it; a second one would be a
    // second tap handler on the same object.
    if (!GetComponent<IceCreamContainer_TouchableObject>())
        gameObject().AddComponent<IceCreamContainer_TouchableObject>();
    SetBuying(false);
}

// The checks come before the layer, the parent and the flag are changed, so a refused press leaves
// the container on the rack as it was. An order without scoops cannot be dragged off.
void IceCreamContainer_DraggableObject::InteractionBegin() {
    if (making::IsWorking()) return;
    engine::Transform* parent = transform().parent();
    parentTransform = parent;
    if (!parent || !parent->CompareTag(kRackTag)) return;
    // Read while the rack is still the parent, and used twice: from (0.5, 1.2) on the rack the
    // container hangs at (0.5, 1.2) from the cursor object, and a return puts it at (0.5, 1.2, 0)
    // on the rack again.
    const engine::Vec3 local = transform().localPosition();
    deltaPos = {local.x, local.y};
    auto* rack = parent->GetComponent<IceCreamRackObject>();
    if (!rack) return;
    orderData = rack->GetOrderData();
    if (!orderData || orderData->iceCreamList.empty()) return;
    auto* input = TaviSingleton::FindInstance<InputManager>();
    if (!input || !input->cursorObject()) return;
    SetSpritesLayer("UI");
    DragDropObjectBase::InteractionBegin();
    SetParent(&input->cursorObject()->transform());
    SetBuying(true);
}

void IceCreamContainer_DraggableObject::InteractionEnd() {
    // A press refused by InteractionBegin never reached the base class's begin, so its release
    // must not touch the layer or the flag.
    if (!interactionActive() || !parentTransform || !parentTransform->CompareTag(kRackTag)) return;
    SetSpritesLayer("Upside_Object");
    DragDropObjectBase::InteractionEnd();
    SetBuying(false);
    // Searched at the container's own screen position, so it has to run before ReturnIceCreamRack
    // moves the container.
    const auto hit =
        TaviAPI::InputAPI::SearchHitWithVec2(making::ScreenPointOf(transform()), kSellTag);
    if (!hit) {
        ReturnIceCreamRack();
        return;
    }
    try {
        // The layer is changed before the offer, so a missing buyer, a refusal and an exception
        // each have to set it back before the return.
        SetSpritesLayer("Default");
        auto* buyer = hit.collider->gameObject().GetComponent<BuyObject>();
        if (buyer && buyer->BuyIceCream(&gameObject(), orderData)) {
            if (auto* customers = making::Customers()) customers->SetCraftOrderData(nullptr);
            return;
        }
        SetSpritesLayer("Upside_Object");
        ReturnIceCreamRack();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        SetSpritesLayer("Upside_Object");
        ReturnIceCreamRack();
    }
}

void IceCreamContainer_DraggableObject::ReturnIceCreamRack() { SetParent(kRackTag); }

// If nothing carries the tag, the container stays under its present parent. The offset is applied
// after the change of parent because it is relative to the new one.
void IceCreamContainer_DraggableObject::SetParent(const std::string& tag) {
    engine::GameObject* parent = engine::GameObject::FindWithTag(tag);
    if (!parent) return;
    transform().SetParent(&parent->transform(), false);
    transform().SetLocalPosition({deltaPos.x, deltaPos.y, 0});
}

void IceCreamContainer_DraggableObject::SetParent(engine::Transform* parent) {
    if (!parent) return;
    transform().SetParent(parent, false);
    transform().SetLocalPosition({deltaPos.x, deltaPos.y, 0});
}

// Without this mover the reference stays empty and InteractionBegin refuses the tap.
void IceCreamContainer_TouchableObject::Start() {
    setPosition = GetComponent<SetPositionSmooth_Object>();
}

void IceCreamContainer_TouchableObject::InteractionBegin() {
    engine::Transform* parent = transform().parent();
    auto* rack = parent ? parent->GetComponent<IceCreamRackObject>() : nullptr;
    if (!rack) return;
    // This shares the rack's own record rather than a copy, so it holds the scoops and spoons
    // noted there so far.
    orderData = rack->GetOrderData();
    if (!orderData || orderData->iceCreamList.empty() || !setPosition || making::IsWorking())
        return;
    try {
        engine::GameObject* target = engine::GameObject::FindWithTag(setPosition->target_Tag);
        if (!target) return;
        target_GameObject = target;
        customerBuyOjbect = target->GetComponent<BuyObject>();
        // A customer whose isMove is set is not sold to; the tap is dropped before anything has
        // moved.
        if (!customerBuyOjbect || customerBuyOjbect->isMove) return;
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        return;
    }
    // Set only once the checks have passed, since SellIceCream, at the end of the slide, is what
    // clears it. A return added after this point would leave it set.
    if (auto* customers = making::Customers()) customers->isBuying = true;
    setPosition->CompleteEffect += [this] { SellIceCream(); };
    setPosition->ActiveScript();
}

void IceCreamContainer_TouchableObject::SellIceCream() {
    auto* customers = making::Customers();
    // Whatever happens to the sale, the lock is let go.
    if (customers) customers->isBuying = false;
    if (!setPosition || !target_GameObject || !customerBuyOjbect) return;
    auto* container = GetComponent<IceCreamContainer_DraggableObject>();
    // A refusal and an exception both fall through to the layer reset at the end; only an accepted
    // sale returns early and skips it.
    try {
        if (container) container->SetSpritesLayer("Default");
        if (customerBuyOjbect->BuyIceCream(&gameObject(), orderData)) {
            if (customers) customers->SetCraftOrderData(nullptr);
            return;
        }
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
    // A refused container is back on the rack (the mover returns it), still recorded, and
    // drawn on the rack's layer again.
    if (container) container->SetSpritesLayer("Upside_Object");
}
