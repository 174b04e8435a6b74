/*
 * Builds one ice cream inside the container on the rack and keeps a matching record of it.
 * AddIceCreamContainer must come first: it starts an empty record, and AddIceCream and AddSpoon
 * refuse without a container. An accepted scoop or spoon is placed from posData by its index and
 * added to the lists and the record, which is then published to the customer manager. PastIceCream
 * rebuilds the scoops through the same AddIceCream, so copies follow the same slots and limit.
 * Replacing a container retires it, while ClearIceCreamRack only forgets it.
 */
#include "making/IceCreamRackObject.h"

#include <exception>

#include "data/DataManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CoroutineAPI.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamContainer.h"
#include "making/MakingCommon.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"

namespace {
// Scoop i draws above the ones below it, except that in a cup or pint the second is drawn
// above the third; an overflow scoop draws over everything.
int ScoopSortingOrder(const std::string& containerName, int i) {
    if (i >= IceCreamRackObject::kMaxScoops) return 151;
    if (containerName == "Cup" || containerName == "Pint") {
        if (i == 1) return 64;
        if (i == 2) return 34;
    }
    // Slots 0 to 4 get 4, 34, 64, 94 and 124, or 4, 64, 34, 94 and 124 in a cup or pint. The 151
    // of an overflow scoop lies above them all.
    return 30 * i + 4;
}

void SetCraftOrderData(std::shared_ptr<OrderData> record) {
    if (auto* customers = making::Customers()) customers->SetCraftOrderData(std::move(record));
}
}  // namespace

void IceCreamRackObject::Reflect(engine::Fields& f) { f("iceCreamPrefab", iceCreamPrefab); }

void IceCreamRackObject::Publish() { SetCraftOrderData(orderData); }

void IceCreamRackObject::AddIceCreamContainer(engine::GameObject* container,
                                              const std::string& containerName) {
    posData = GetComponent<ObjectPosData>();
    // The removal searches the rack's children, so it has to run before the new container becomes
    // one, or it could retire the newcomer.
    RemoveIceCreamContainer();
    iceCreamContainer_ = container;
    currentContainerName = containerName;
    // A fresh record rather than a cleared one, because a container that has left the rack may
    // still hold the old record through its shared pointer.
    orderData = std::make_shared<OrderData>();
    orderData->container = containerName;
    iceCreamObject_List.clear();
    iceCreamData_List.clear();
    spoonObject_List.clear();
    // With null the rack stays empty and nothing is published; RemoveIceCreamContainer has already
    // given the manager a null record.
    if (!container) return;
    engine::Transform& t = container->transform();
    t.SetParent(&transform(), false);
    t.SetLocalRotation(0);
    const engine::Vec2 local =
        posData ? posData->GetContainer_LocalPos(containerName) : engine::Vec2{};
    t.SetLocalPosition({local.x, local.y, 0});
    Publish();
}

void IceCreamRackObject::RemoveIceCreamContainer() {
    if (auto* container = FindObjectInChild<IceCreamContainer_DraggableObject>()) {
        // Scoops and spoons hang under the container and go with it, so the lists below only need
        // emptying.
        making::Retire(container->gameObject());
        iceCreamContainer_.reset();
    }
    iceCreamObject_List.clear();
    spoonObject_List.clear();
    SetCraftOrderData(nullptr);
}

// From here until the next AddIceCreamContainer, AddIceCream returns null and AddSpoon false,
// because both test the reference cleared here.
void IceCreamRackObject::ClearIceCreamRack() {
    iceCreamContainer_.reset();
    iceCreamObject_List.clear();
    spoonObject_List.clear();
    SetCraftOrderData(nullptr);
}

engine::GameObject* IceCreamRackObject::AddIceCream(
    const std::shared_ptr<IceCreamData>& iceCreamData, const std::string& layerName) {
    if (!iceCreamContainer_ || !iceCreamData) return nullptr;
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    if (!objects) return nullptr;
    engine::GameObject* scoop =
        objects->CreateGameObject(iceCreamPrefab.get(), &iceCreamContainer_->transform(), true);
    if (!scoop) return nullptr;
    // The count before adding is the new scoop's slot: 0 for the first, 4 for the fifth. At 5 the
    // scoop gets a rigid body and a timer, yet is still placed and returned like the others.
    const int n = static_cast<int>(iceCreamObject_List.size());
    if (n >= kMaxScoops) {
        scoop->AddComponent<engine::Rigidbody2D>();
        StartCoroutine(DelayToDestroy(engine::Ref<engine::GameObject>(scoop), kOverflowLifetime));
    }
    if (auto* renderer = scoop->GetComponent<engine::SpriteRenderer>()) {
        if (const auto* data = TaviSingleton::FindInstance<DataManager>()) {
            // A flavour with no sprites in the dictionary keeps the sprite that came with the
            // prefab.
            const auto it = data->spriteDic().find(iceCreamData->sName);
            if (it != data->spriteDic().end() && !it->second.empty())
                renderer->sprite = it->second[0];
        }
        renderer->sortingOrder = ScoopSortingOrder(currentContainerName, n);
        if (currentContainerName == "Cup") scoop->transform().SetLocalScale({0.78f, 0.78f, 1});
    }
    const engine::Vec2 local =
        posData ? posData->GetIceCream_LocalPos(currentContainerName, n) : engine::Vec2{};
    scoop->transform().SetLocalPosition({local.x, local.y, 0});
    if (!layerName.empty()) {
        const int layer = engine::NameToLayer(layerName);
        if (layer < 0)
            TaviDebugger::Log("IceCreamRackObject: no layer named " + layerName);
        else
            scoop->SetLayer(layer);
    }
    // Both lists and the record's names grow together, so one index means the same scoop in all
    // three; PastIceCream needs this to pair toppings with scoops. An overflow scoop enters none
    // of them, so the count stays at 5 and the next scoop overflows too.
    if (n < kMaxScoops) {
        iceCreamObject_List.emplace_back(scoop);
        iceCreamData_List.push_back(iceCreamData);
        orderData->iceCreamList.push_back(iceCreamData->sName);
        Publish();
    }
    scoop->SetActive(false);
    return scoop;
}

void IceCreamRackObject::CopyToppings(const engine::GameObject& from, engine::GameObject& to) {
    // The toppings are the scoop's children; a copied scoop carries copies of them.
    auto* objects = TaviSingleton::FindInstance<ObjectManager>();
    if (!objects) return;
    const engine::Transform& source = from.transform();
    for (int c = 0; c < source.childCount(); ++c) {
        const engine::Transform* child = source.GetChild(c);
        if (!child || child->gameObject().activeSelf() == false) continue;
        engine::GameObject* copy = objects->CreateGameObject(&child->gameObject(), &to.transform(),
                                                             false);
        if (!copy) continue;
        copy->transform().SetLocalPosition(child->localPosition());
        // The copy takes its new scoop's layer, so that layer must be set before the toppings are
        // copied, as AddIceCream does.
        copy->SetLayer(to.layer());
    }
}

// The reference is taken by value, so the coroutine keeps its own across the wait. The scoop may
// be retired earlier along with its container, hence the test before Retire.
engine::Routine IceCreamRackObject::DelayToDestroy(engine::Ref<engine::GameObject> target,
                                                   float delayTime) {
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(delayTime);
    if (target) making::Retire(*target);
}

bool IceCreamRackObject::AddSpoon(engine::GameObject* spoonObject) {
    // The refusals come before the first change, so on false the spoon keeps its parent and the
    // count stays as it was.
    if (!spoonObject || !iceCreamContainer_ || iceCreamObject_List.empty()) return false;
    if (orderData->spoonCount >= kMaxSpoons) return false;
    const int m = static_cast<int>(spoonObject_List.size());
    ++orderData->spoonCount;
    engine::Transform& t = spoonObject->transform();
    t.SetParent(&iceCreamContainer_->transform(), true);
    // The slot's angle goes on the first child alone, however the spoon arrived.
    t.SetLocalRotation(0);
    if (t.childCount() > 0) {
        engine::Transform* first = t.GetChild(0);
        first->SetLocalRotation(0);
        first->Rotate(posData ? posData->GetSpoon_Angle(currentContainerName, m) : 0);
    }
    // Spoons 0, 1 and 2 get 5, 35 and 65, each just above a scoop order of 4, 34 or 64. In a cup,
    // spoon 1 at 35 is thus over the third scoop (34) but under the second (64).
    if (auto* renderer = spoonObject->GetComponentInChildren<engine::SpriteRenderer>(true))
        renderer->sortingOrder = 30 * m + 5;
    const engine::Vec2 local =
        posData ? posData->GetSpoon_LocalPos(currentContainerName, m) : engine::Vec2{};
    t.SetLocalPosition({local.x, local.y, 0});
    spoonObject_List.emplace_back(spoonObject);
    Publish();
    return true;
}

void IceCreamRackObject::PastIceCream(const IceCreamRackObject& copy_iceCreamRack,
                                      const std::string& layerName) {
    // The source may be this rack; take its lists before emptying ours.
    const auto source = copy_iceCreamRack.iceCreamData_List;
    const auto sourceScoops = copy_iceCreamRack.iceCreamObject_List;
    for (const auto& scoop : iceCreamObject_List)
        if (scoop) making::Retire(*scoop);
    iceCreamObject_List.clear();
    iceCreamData_List.clear();
    // Emptied in place, so the container name and spoon count in the same record survive, as do
    // the spoons themselves.
    orderData->iceCreamList.clear();
    for (std::size_t i = 0; i < source.size(); ++i) {
        engine::GameObject* scoop = AddIceCream(source[i], layerName);
        if (!scoop) continue;
        scoop->SetActive(true);
        if (i < sourceScoops.size() && sourceScoops[i]) CopyToppings(*sourceScoops[i], *scoop);
    }
    // Needed when the source is empty, since then no AddIceCream call has published the emptied
    // record.
    if (iceCreamContainer_) Publish();
}
