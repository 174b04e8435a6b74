/*
 * Carries the ice cream between the main rack and the popup's own rack. Opening the popup clones
 * the template that matches the craft record, puts it on the popup rack, pastes the main rack's
 * scoops onto it and draws the order. Closing pastes the other way. In both directions the rack
 * that PastIceCream is called on receives the scoops, and the input layer switches along with the
 * popup.
 */
#include "frontend/CraftPopup.h"

#include <exception>

#include "engine/core/Types.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "frontend/PopupPanel.h"
#include "input/InputManager.h"
#include "making/IceCreamRackObject.h"
#include "making/MakingCommon.h"
#include "making/PopupContainerObject.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"
#include "shop/DrawOrderObject.h"

namespace {
void SetInputLayer(const char* layer) {
    if (auto* input = TaviSingleton::FindInstance<InputManager>()) input->SetInputLayer(layer);
}

IceCreamRackObject* RackTagged(const char* tag) {
    engine::GameObject* found = engine::GameObject::FindWithTag(tag);
    return found ? found->GetComponent<IceCreamRackObject>() : nullptr;
}
}  // namespace

void InitCraftPopup::Reflect(engine::Fields& f) {
    f("containerList", containerList);
    f("craftRack", craftRack);
    f("drawOrder", drawOrder);
    f("orderCard", orderCard);
}

// The container from the last opening goes first, so reopening never stacks two. Touches move to
// the UI layer even when nothing could be drawn.
void InitCraftPopup::OnEnable() {
    DeleteContainer();
    const bool drawn = AddContainer();
    if (orderCard) orderCard->SetActive(drawn);
    SetInputLayer("UI");
}

void InitCraftPopup::DeleteContainer() {
    if (!container) return;
    // Only a clone that carries the marker is retired, but the reference is dropped either way.
    if (container->GetComponent<PopupContainerObject>()) making::Retire(*container);
    container.reset();
}

// The first matching template wins. Empty entries are skipped, and an exception from one candidate
// is logged and the search goes on.
engine::GameObject* InitCraftPopup::GetContainer_GameObject() const {
    const auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    if (!customers || !customers->craftOrderData) return nullptr;
    for (const auto& candidate : containerList) {
        try {
            const auto* marker =
                candidate ? candidate->GetComponent<PopupContainerObject>() : nullptr;
            if (marker && marker->containerData_sName == customers->craftOrderData->container)
                return candidate.get();
        } catch (const std::exception& e) {
            TaviDebugger::Log(e.what());
        }
    }
    return nullptr;
}

// False does not mean nothing was built: if the main rack or the order is missing, the new
// container stays on the popup rack until the next opening deletes it.
bool InitCraftPopup::AddContainer() {
    engine::GameObject* chosen = GetContainer_GameObject();
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    if (!chosen || !objects || !craftRack) return false;
    container = objects->CreateGameObject(chosen, nullptr, false);
    if (!container) return false;
    // No null check is needed here: a chosen template implies that the manager and its craft
    // record exist.
    const auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    craftRack->AddIceCreamContainer(container.get(), customers->craftOrderData->container);
    IceCreamRackObject* mainRack = RackTagged("IceCreamRack");
    if (!mainRack) return false;
    craftRack->PastIceCream(*mainRack, "UI");
    if (!drawOrder || !customers->orderData) return false;
    drawOrder->DrawOrder(customers->orderData);
    return true;
}

void ExitUI::CopyAndPast_IceCream() {
    IceCreamRackObject* mainRack = RackTagged("IceCreamRack");
    IceCreamRackObject* popupRack = RackTagged("PopupCraftRack");
    if (mainRack && popupRack) mainRack->PastIceCream(*popupRack, "Default");
}

// The scoops are copied back before the ActiveScript calls, since those may switch off the objects
// being copied from. This component is left out of the loop.
void ExitUI::InteractionBegin() {
    CopyAndPast_IceCream();
    // The object sets the button switches are named by the content's "ActiveScript".
    for (const auto& component : gameObject().components())
        if (component.get() != this && component->HasMethod("ActiveScript"))
            component->CallMethod("ActiveScript");
    SetInputLayer("Default");
}

void RegisterCraftPopupTypes() {
    engine::Types::Register<InitCraftPopup>("InitCraftPopup");
    engine::Types::Register<ExitUI>("ExitUI");
    engine::Types::Register<PopupPanel>("PopupPanel");
}
