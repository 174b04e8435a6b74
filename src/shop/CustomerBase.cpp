/*
 * Plays a customer's numbered animations and, at stage clear, moves the customer into the popup.
 * CompleteCustomer lifts the body to the UI sorting layer, then the served ice cream above it, and
 * finally hands the scene object to the popup. Animation names are built from customerData_Index,
 * so it must be set before any play or query.
 */
#include "shop/CustomerBase.h"

#include <exception>

#include "engine/core/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviDebugger.h"
#include "frontend/PopupInit.h"
#include "making/IceCreamContainer.h"

namespace {
// Visits descendants only, so the caller sets the root's own layer. The offset is added to the
// existing order, which keeps the parts stacked as before; a second call would shift them again.
void MoveBodyToUI(engine::GameObject& object, int orderOffset) {
    for (const auto& child : object.children()) {
        if (auto* r = child->GetComponent<engine::SpriteRenderer>()) {
            r->sortingLayerName = "UI";
            r->sortingOrder += orderOffset;
        }
        MoveBodyToUI(*child, orderOffset);
    }
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}
}  // namespace

void CustomerBase::Reflect(engine::Fields& f) {
    PawnBase::Reflect(f);
    f("customerData_Index", customerData_Index);
    f("animator", animator);
    f("iceCream_Socket", iceCream_Socket);
    f("customerSprite_GameObject", customerSprite_GameObject);
    f("sortOrder", sortOrder);
}

void CustomerBase::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

// Prefix "sat2" with number "4" plays "sat2_4"; IsCurrentAnimName must build names the same way.
void CustomerBase::PlayAnimation(const std::string& animName_WithoutTag) {
    animator->Play(animName_WithoutTag + "_" + customerData_Index, -1, 0);
}

bool CustomerBase::IsCurrentAnimName(const std::string& animName) const {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(animName + "_" + customerData_Index);
}

float CustomerBase::GetCurrentAnimTime(int layer) const {
    return animator->GetCurrentAnimatorStateInfo(layer).length;
}

// The served container's pictures go above the popup's customers.
void CustomerBase::MoveServedIceCreamUp() {
    auto* socketRenderer = iceCream_Socket->GetComponent<engine::SpriteRenderer>();
    if (!socketRenderer) throw engine::MissingReference("the ice-cream socket has no renderer");
    socketRenderer->sortingLayerName = "UI_Upside";
    if (iceCream_Socket->transform().childCount() == 0)
        throw engine::MissingReference("nothing was served");
    auto* container = iceCream_Socket->transform()
                          .GetChild(0)
                          ->gameObject()
                          .GetComponent<IceCreamContainer_DraggableObject>();
    if (!container) throw engine::MissingReference("the served ice cream is not a container");
    container->SetSpritesLayer("UI_Upside");
}

void CustomerBase::CompleteCustomer() {
    if (engine::GameObject* body = customerSprite_GameObject.get()) {
        if (auto* r = body->GetComponent<engine::SpriteRenderer>()) r->sortingLayerName = "UI";
        // Ten orders per customer: number 3 adds 30, so a part at 4 ends at 34.
        MoveBodyToUI(*body, sortOrder * 10);
    }
    SetLayerRecursively(gameObject(), engine::NameToLayer("UI"));
    try {
        // Runs after the body pass, which would put a socket inside the body back on "UI". A
        // failure is only logged, so the customer still reaches the popup.
        MoveServedIceCreamUp();
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
    if (auto* popup = TaviAPI::ObjectAPI::FindObject<PopupInit>())
        popup->AddPopupCustomer(&gameObject(), sortOrder);
}
