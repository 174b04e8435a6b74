/*
 * Runs one customer's visit, from the walk to the counter to the walk out, as a chain of callbacks
 * on the SetPosition_Object beside it. Start sends the customer in, with EnterCustomer and
 * SeatedCustomer at the two ends of that walk. BuyIceCream then takes the container, plays the
 * reaction and starts WaitCustomer, which sends the customer out with LeaveCustomer and
 * RemoveCustomer as further callbacks. isMove and isCoroutine_Playing mark the stretches in which
 * a hand-over is refused. The spawn timer in CustomerManager is stopped on arrival and started
 * again on leaving.
 */
#include "shop/BuyObject.h"

#include <algorithm>
#include <array>

#include "effects/SetPosition_Object.h"
#include "framework/CoroutineAPI.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "engine/render/SpriteRenderer.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"
#include "shop/RewardRecovery_Object.h"
#include "shop/Reward_Object.h"
#include "sound/SoundManager.h"

namespace {
// Multiplies the mover's speed for the walk out: a speed of 5 becomes 9.
constexpr float kLeaveSpeedFactor = 1.8f;
// What a customer holds is drawn over the counter and everything standing on it (the tubs,
// the dispensers up to the syrup bottle at 190).
constexpr const char* kHeldLayer = "Upside_Object";
// Added to each picture's own order, so their stacking among themselves is kept: orders 3 and 4
// become 203 and 204, both above 190.
constexpr int kHeldOrderRaise = 200;

void HoldOverTheCounter(engine::GameObject& served) {
    if (auto* container = served.GetComponent<IceCreamContainer_DraggableObject>())
        container->SetSpritesLayer(kHeldLayer);
    for (auto* renderer : served.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingLayerName = kHeldLayer;
        renderer->sortingOrder += kHeldOrderRaise;
    }
}

// Null when there is no manager, which is why the callers test the result before using it.
CustomerManager* Customers() { return TaviSingleton::FindInstance<CustomerManager>(); }

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The result is a column of the table in GeticeCreamSocket_LocalPosition, so the two must keep the
// same sequence; -1 marks an unknown name.
int ContainerColumn(const std::string& container) {
    if (container == "Corn") return 0;
    if (container == "Cup") return 1;
    if (container == "Pint") return 2;
    return -1;
}
}  // namespace

void BuyObject::Reflect(engine::Fields& f) {
    TouchObjectBase::Reflect(f);
    f("orderBox", orderBox);
    f("customerBase", customerBase);
    f("HeartSound", HeartSound);
}

void BuyObject::Start() {
    if (auto* customers = Customers()) customers->isSpawn = false;
    auto* mover = gameObject().GetComponent<SetPosition_Object>();
    if (!mover) return;
    mover->target_GameObjectName = "CustomerWaitTarget";
    // Both handlers are added before ActiveScript, so a start raised during that call still
    // reaches them.
    mover->StartEffect += [this] { EnterCustomer(); };
    mover->CompleteEffect += [this] { SeatedCustomer(); };
    mover->ActiveScript();
}

void BuyObject::EnterCustomer() {
    customerBase->PlayAnimation("Idle");
    // Makes BuyIceCream refuse until SeatedCustomer clears it.
    isMove = true;
}

void BuyObject::SeatedCustomer() {
    customerBase->PlayAnimation("Order");
    orderBox->SetActive(true);
    isMove = false;
}

void BuyObject::InteractionBegin() {
    // A touch during "Order" or a reaction is ignored, so that animation is not cut short.
    if (customerBase->IsCurrentAnimName("Idle") || customerBase->IsCurrentAnimName("NIdle"))
        customerBase->PlayAnimation("Touch");
}

bool BuyObject::BuyIceCream(engine::GameObject* served, std::shared_ptr<OrderData> orderData) {
    if (isCoroutine_Playing || isMove || !served || !orderData) return false;
    auto* customerObject = gameObject().GetComponent<CustomerObject>();
    if (!customerObject || !customerObject->orderData()) return false;
    auto* rack = TaviAPI::ObjectAPI::FindObject<IceCreamRackObject>();
    if (!rack) return false;
    // The refusals lie above this line and change nothing. A new check that can fail belongs there
    // too, because from here on the rack is emptied and the container changes hands.
    order = customerObject->orderData();
    rack->ClearIceCreamRack();
    iceCream = served;
    completed_Order_Data = std::move(orderData);

    engine::Transform& socket = customerBase->iceCream_Socket->transform();
    // The parent is set first because the local position given to the container below counts from
    // the socket.
    served->transform().SetParent(&socket, true);
    // Refers into completed_Order_Data, since orderData has been moved from by now.
    const std::string& container = completed_Order_Data->container;
    socket.SetLocalPosition(
        GeticeCreamSocket_LocalPosition(container, std::stoi(customerBase->customerData_Index)));
    served->transform().SetLocalPosition(GeticeCream_LocalPosition(container));
    HoldOverTheCounter(*served);
    gameObject().SetTag("Untagged");
    customerBase->gameObject().SetTag("Customer_Complete");
    if (engine::Transform* holder = socket.parent()) holder->gameObject().SetActive(true);

    customerBase->PlayAnimation(ReactionAnimation(CompareOrder(*order, *completed_Order_Data)));
    if (auto* sound = TaviSingleton::FindInstance<SoundManager>()) sound->PlaySound(HeartSound);
    if (auto* customers = Customers()) customers->reward_Object->AddReward(1, container == "Pint");
    // The length is asked for after PlayAnimation, as the wait has to fit the reaction and not the
    // animation before it.
    StartCoroutine(WaitCustomer(customerBase->GetCurrentAnimTime(0)));
    isCoroutine_Playing = true;
    return true;
}

// Served specials are tested in a fixed sequence, so a mix of "Rainbow" and "Cherry" gives Cherry,
// whatever was ordered. After them the first mismatch returns Sat1. Position among the scoops
// plays no part: an order of A, B is met by B, A, and the spoon count then picks between Sat2 and
// Sat1.
BuyObject::ReactionType BuyObject::CompareOrder(const OrderData& order,
                                                const OrderData& completed_order) {
    const auto& served = completed_order.iceCreamList;
    if (Contains(served, "Cherry")) return ReactionType::Cherry;
    if (Contains(served, "Jew")) return ReactionType::Jew;
    if (Contains(served, "Spicy")) return ReactionType::Spicy;
    if (Contains(served, "Rainbow")) return ReactionType::Rainbow;
    if (order.container != completed_order.container) return ReactionType::Sat1;
    if (order.iceCreamList.size() != served.size()) return ReactionType::Sat1;
    for (const std::string& flavour : order.iceCreamList)
        if (!Contains(served, flavour)) return ReactionType::Sat1;
    return order.spoonCount == completed_order.spoonCount ? ReactionType::Sat2 : ReactionType::Sat1;
}

const char* BuyObject::ReactionAnimation(ReactionType reaction) {
    switch (reaction) {
        case ReactionType::Sat1:
            return "sat1";
        case ReactionType::Sat2:
            return "sat2";
        case ReactionType::Cherry:
            return "Cherry";
        case ReactionType::Jew:
            return "Jew";
        case ReactionType::Spicy:
            return "Spi";
        case ReactionType::Rainbow:
            return "Rainbow";
    }
    // Reached just for a value outside the enumerators, as each of those returns inside the
    // switch.
    return "sat1";
}

engine::Vec3 BuyObject::GeticeCreamSocket_LocalPosition(const std::string& container, int index) {
    // Rows by character number 1 to 9; columns "Corn", "Cup", "Pint".
    static constexpr std::array<std::array<engine::Vec2, 3>, 9> kSockets{{
        {{{-1.3f, -2.1f}, {-1.5f, -2.3f}, {-1.45f, -2.05f}}},
        {{{-1.4f, -2.1f}, {-1.43f, -2.3f}, {-1.75f, -2.05f}}},
        {{{-0.85f, -2.2f}, {-1.3f, -2.3f}, {-1.38f, -2.05f}}},
        {{{-1.55f, -2.15f}, {-2.0f, -2.3f}, {-2.1f, -2.05f}}},
        {{{-1.5f, -2.15f}, {-1.5f, -2.3f}, {-1.55f, -2.05f}}},
        {{{-1.0f, -2.1f}, {-1.3f, -2.2f}, {-1.4f, -2.05f}}},
        {{{-1.4f, -2.2f}, {-1.43f, -2.3f}, {-1.75f, -2.05f}}},
        {{{-1.0f, -2.15f}, {-1.15f, -2.3f}, {-1.25f, -2.05f}}},
        {{{-0.8f, -2.2f}, {-1.05f, -2.3f}, {-1.5f, -2.05f}}},
    }};
    const int column = ContainerColumn(container);
    // Tested before the cast below, where an index of 0 would wrap round to a huge row. An unknown
    // container or number gives the zero position. Number 3 with "Cup" reads row 2, column 1:
    // (-1.3, -2.3).
    if (column < 0 || index < 1 || index > 9) return {};
    const engine::Vec2 p =
        kSockets[static_cast<std::size_t>(index - 1)][static_cast<std::size_t>(column)];
    return {p.x, p.y, 0};
}

engine::Vec3 BuyObject::GeticeCream_LocalPosition(const std::string& container) {
    if (container == "Corn") return {0.154f, 0.119f, 0};
    if (container == "Cup") return {0.54f, 0.017f, 0};
    if (container == "Pint") return {0.6f, 0.137f, 0};
    return {};
}

engine::Routine BuyObject::WaitCustomer(float seconds) {
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(seconds);
    // The mover that brought the customer in is aimed at the exit and started again; target, speed
    // and flip are set before ActiveScript so that they apply to this walk.
    if (auto* mover = gameObject().GetComponent<SetPosition_Object>()) {
        mover->target_GameObjectName = "CustomerLeaveTarget";
        mover->StartEffect += [this] { LeaveCustomer(); };
        mover->CompleteEffect += [this] { RemoveCustomer(); };
        mover->speed *= kLeaveSpeedFactor;
        mover->isXFilp = true;
        mover->ActiveScript();
    }
    isCoroutine_Playing = false;
}

void BuyObject::LeaveCustomer() {
    if (auto* recovery = TaviAPI::ObjectAPI::FindObject<RewardRecovery_Object>())
        recovery->InteractionBegin();
    // Lets the spawn timer run again, which Start had stopped on this customer's arrival.
    if (auto* customers = Customers()) customers->isSpawn = true;
    isMove = true;
    orderBox->SetActive(false);
    customerBase->PlayAnimation("Idle");
}

void BuyObject::RemoveCustomer() {
    // Refills the timer at the end of the walk out, so whatever ran down since LeaveCustomer is
    // given back.
    if (auto* customers = Customers()) customers->spawnTimer = customers->defaultspawnTimer;
    customerBase->transform().SetLocalScale({1, 1, 1});
}
