/*
 * Turns a tap on a dispenser into one topping parented to the last scoop in the rack's list.
 * Topping_TouchObject checks the rack, raises isTopping, stores a callback in its ToppingProperty
 * and starts that kind's animation. The kind's coroutine places the topping and then calls
 * FinishDrop, which runs the callback and lowers isTopping. Placement errors are caught inside the
 * coroutines, so they still reach FinishDrop.
 */
#include "making/Toppings.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CoroutineAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/MakingCommon.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"

using TaviAPI::CoroutineAPI;

void Topping_TouchObject::Start() { toppingProperty = GetComponent<ToppingProperty>(); }

void Topping_TouchObject::InteractionBegin() {
    if (!toppingProperty) return;
    iceCreamRack = making::MainRack();
    if (!iceCreamRack) {
        TaviDebugger::Log("Topping_TouchObject: no rack found for " + gameObject().name());
        SelfDestroyOnlyScript();
        return;
    }
    // These cases play the failure animation and leave before isTopping is raised, so no callback
    // is needed to lower it.
    if (!iceCreamRack->iceCreamContainer() || iceCreamRack->iceCreamObject_List.empty() ||
        !iceCreamRack->iceCreamObject_List.back()) {
        toppingProperty->OnPlayFailTopperAnim();
        return;
    }
    CustomerManager* customers = making::Customers();
    if (!customers || customers->IsWorking()) return;
    customers->isTopping = true;
    engine::GameObject* target = iceCreamRack->iceCreamObject_List.back().get();
    // At 20 children the first one is retired before the new topping is made, which keeps a scoop
    // from collecting toppings without limit.
    if (target->transform().childCount() >= kMaxChildren)
        making::Retire(target->transform().GetChild(0)->gameObject());
    PlayTopperAnim(target);
}

void Topping_TouchObject::PlayTopperAnim(engine::GameObject* targetIceCream) {
    making::PlayClip(dropAudioClip);
    // Set before the animation starts, so the callback is in place however early the drop ends.
    toppingProperty->EndDropTopper = [this] { EndTopperAnim(); };
    toppingProperty->OnPlayTopperAnim(targetIceCream);
}

void Topping_TouchObject::EndTopperAnim() {
    if (auto* customers = making::Customers()) customers->isTopping = false;
}

void ToppingProperty::FinishDrop() {
    if (!EndDropTopper) return;
    // The member is emptied before the call, so OnDisable after a finished drop, or the coroutine
    // after a disable, finds nothing and the callback runs once per drop.
    auto end = std::exchange(EndDropTopper, nullptr);
    end();
}

int ToppingProperty::ScoopOrder(const engine::GameObject& scoop) {
    const auto* renderer = scoop.GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

engine::GameObject* ToppingProperty::PlaceTopping(const engine::GameObject* prefab,
                                                  engine::GameObject& scoop, int order,
                                                  std::shared_ptr<engine::Sprite> sprite) {
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    engine::GameObject* topping =
        objects ? objects->CreateGameObject(prefab, &scoop.transform(), true) : nullptr;
    // The order and sprite go on the first child's renderer, not on the root. A template without
    // children is returned as made, and a null sprite keeps the template's own look.
    if (!topping || topping->transform().childCount() == 0) return topping;
    if (auto* renderer = topping->transform().GetChild(0)->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingOrder = order;
        if (sprite) renderer->sprite = std::move(sprite);
    }
    return topping;
}

void LayeredTopping::Reflect(engine::Fields& f) {
    f("topping_Prefab", topping_Prefab);
    f("sprites", sprites);
    f("animator", animator);
}

void LayeredTopping::OnPlayFailTopperAnim() {
    if (animator) animator->Play("Touch", -1, 0);
}

void LayeredTopping::OnPlayTopperAnim(engine::GameObject* targetIceCream) {
    if (iceCream.get() != targetIceCream)
        StartOnNewScoop();
    else
        index = std::clamp(index + 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    iceCream = targetIceCream;
    StartCoroutine(WaitForTopperAnim());
}

void StickProperty::StartOnNewScoop() {
    index = 0;
    // The swap stays in the list, so it alternates the starting look: A, B becomes B, A for the
    // first scoop, which starts on B, and the next scoop starts on A. Looks from the third on keep
    // their places.
    if (sprites.size() >= 2) std::swap(sprites[0], sprites[1]);
}

engine::Routine LayeredTopping::WaitForTopperAnim() {
    try {
        if (animator) animator->Play("Touch", -1, 0);
        if (iceCream) {
            const int children = iceCream->transform().childCount();
            // Children are counted before the new one is added. On a scoop of order 10 with two
            // toppings, a candy gets 10 + 3 = 13 and a stick 10 - 3 = 7.
            const int order = ScoopOrder(*iceCream) + Side() * (children + 1);
            const auto look = index < static_cast<int>(sprites.size())
                                  ? sprites[static_cast<std::size_t>(index)]
                                  : nullptr;
            PlaceTopping(topping_Prefab.get(), *iceCream, order, look);
        }
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
    co_await CoroutineAPI::WaitForSeconds(kDropTime);
    FinishDrop();
}

void SyrupProperty::Reflect(engine::Fields& f) {
    f("topping_Prefab", topping_Prefab);
    f("isLowestSortOrder", isLowestSortOrder);
    f("animator", animator);
}

void SyrupProperty::OnPlayFailTopperAnim() {
    if (animator) animator->Play("Idle", -1, 0);
}

void SyrupProperty::OnPlayTopperAnim(engine::GameObject* targetIceCream) {
    iceCream = targetIceCream;
    // Holds the bottle's own position, not a difference. It must be read before the move below,
    // because the coroutine uses it to put the bottle back.
    deltaPos = transform().position().xy();
    const engine::Vec3 over = targetIceCream->transform().position();
    transform().SetPosition({over.x, over.y + kPourHeight, 0});
    StartCoroutine(WaitForTopperAnim());
}

engine::Routine SyrupProperty::WaitForTopperAnim() {
    if (animator) animator->Play("Drop", -1, 0);
    co_await CoroutineAPI::WaitForEndOfFrame();
    // The drip appears halfway through the clip: a 1.2 second "Drop" waits 0.6 before placing it
    // and 0.6 after. Without an animator both waits are 0.
    const float half = animator ? animator->GetCurrentAnimatorStateInfo(0).length / 2 : 0;
    co_await CoroutineAPI::WaitForSeconds(half);
    try {
        if (iceCream) {
            // A lowest syrup sits just above the scoop, however many toppings there are: order 10
            // with two children gives 11, against 13 for other syrups.
            const int order = ScoopOrder(*iceCream) +
                              (isLowestSortOrder ? 1 : iceCream->transform().childCount() + 1);
            PlaceTopping(topping_Prefab.get(), *iceCream, order, nullptr);
        }
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
    }
    co_await CoroutineAPI::WaitForSeconds(
        animator ? animator->GetCurrentAnimatorStateInfo(0).length / 2 : 0);
    // The bottle goes back before FinishDrop lowers isTopping.
    transform().SetPosition({deltaPos.x, deltaPos.y, 0});
    FinishDrop();
}

void ToppingObject::Start() {
    setPosition = GetComponent<SetLocalPositionSmooth_Object>();
    if (setPosition) setPosition->ActiveScript();
}
