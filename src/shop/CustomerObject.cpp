/*
 * Builds one customer's order by weighted random draws and publishes it. Start gathers the stage's
 * flavours and sums their weights, MakeOrder uses those sums as the ranges of its draws, and the
 * finished record goes to the customer manager and the bubble, which share it with this object.
 * The sums must be complete before MakeOrder runs, because Pick walks the same list that the
 * weights came from.
 */
#include "shop/CustomerObject.h"

#include "data/DataManager.h"
#include "engine/services/Random.h"
#include "framework/TaviSingleton.h"
#include "shop/CustomerManager.h"
#include "shop/DrawOrderObject.h"

namespace {
// Weights at or below zero take no part: a negative one would shrink the total and a zero
// one would be picked when the draw lands exactly on 0.
float DrawWeight(const IceCreamData& flavour) {
    return flavour.appearanceWeight > 0 ? static_cast<float>(flavour.appearanceWeight) : 0.0f;
}

// The first flavour after whose weight `r` is used up, or null when `r` outlasts them all.
const IceCreamData* Pick(const std::vector<std::shared_ptr<IceCreamData>>& flavours, float r,
                         bool normalOnly) {
    // With weights 10, 0 and 30, a draw of 10 takes the first flavour; 10.5 leaves 0.5 after it,
    // passes over the second and takes the third.
    for (const auto& flavour : flavours) {
        if (normalOnly && flavour->isSpecial) continue;
        const float weight = DrawWeight(*flavour);
        if (weight <= 0) continue;
        r -= weight;
        if (r <= 0) return flavour.get();
    }
    return nullptr;
}
}  // namespace

void CustomerObject::Reflect(engine::Fields& f) {
    ObjectBase::Reflect(f);
    f("drawOrderObject", drawOrderObject);
    f("maxIceCreamHeight", maxIceCreamHeight);
}

void CustomerObject::Start() {
    CollectStageFlavours();
    emptyWeight = 50;
    MakeOrder();
    // Handed over only after MakeOrder, which puts a new record in orderData_; a pointer taken
    // earlier would keep the old one.
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->orderData = orderData_;
    if (drawOrderObject) drawOrderObject->DrawOrder(orderData_);
}

void CustomerObject::CollectStageFlavours() {
    auto* data = TaviSingleton::FindInstance<DataManager>();
    if (!data) return;
    const auto& stage = data->stageIceCreamDataDic();
    for (int key = 0; key < static_cast<int>(stage.size()); ++key) {
        auto it = stage.find(key);
        if (it == stage.end() || !it->second) continue;
        // List and sums grow together from empty; a second call would add every flavour twice.
        iceCreamDataList.push_back(it->second);
        allIceCreamWeight += DrawWeight(*it->second);
        if (!it->second->isSpecial) allNomalIceCreamWeight += DrawWeight(*it->second);
    }
}

void CustomerObject::MakeOrder() {
    static const char* const kContainers[] = {"Corn", "Cup", "Pint"};
    orderData_ = std::make_shared<OrderData>();
    OrderData& order = *orderData_;
    order.container = kContainers[engine::Random::Range(0, 3)];
    if (const IceCreamData* first =
            Pick(iceCreamDataList, engine::Random::Range(0.0f, allIceCreamWeight), false))
        order.iceCreamList.push_back(first->sName);
    for (int scoop = 2;; ++scoop) {
        // A pint has no stop weight, so it draws on up to maxIceCreamHeight. For a cone or cup
        // with normal weights of 150 and a stop weight of 50, a draw of 170 ends the order and one
        // of 120 adds a scoop. Special flavours can come only from the first draw.
        const float total = allNomalIceCreamWeight + (order.container == "Pint" ? 0 : emptyWeight);
        const float r = engine::Random::Range(0.0f, total);
        if (r > allNomalIceCreamWeight) break;
        if (const IceCreamData* next = Pick(iceCreamDataList, r, true))
            order.iceCreamList.push_back(next->sName);
        if (scoop >= maxIceCreamHeight) break;
    }
    order.spoonCount = order.container == "Corn" ? 0 : engine::Random::Range(0, 4);
}
