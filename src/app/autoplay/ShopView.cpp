/*
 * Answers the bot's questions about the shop by looking objects up anew at each call, so no answer
 * is kept between calls. Lookups start from a tag, a name or a singleton, and a failed one turns
 * into null, an empty value, zero or false rather than an error. Screen points begin as world
 * positions and pass through the main camera, except for UI objects, whose rectangle is already on
 * the screen. The popup questions go through OpenPopup, so a closed popup answers as if it held
 * nothing.
 */
#include "app/autoplay/ShopView.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/CraftPopup.h"
#include "making/IceCreamRackObject.h"
#include "making/PopupTools.h"
#include "making/ToolCycle.h"
#include "objects/ObjectBase.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"
#include "shop/DrawOrderObject.h"
#include "shop/Reward_Object.h"

namespace shop_view {
namespace {

constexpr const char* kSellTag = "IceCream_Sell";

const CustomerManager* Customers() { return TaviSingleton::FindInstance<CustomerManager>(); }

// An absent tool counts as being home; otherwise a shop without a paddle would look busy for good.
template <class Tool>
bool ToolHome(const char* tag) {
    const engine::GameObject* go = engine::GameObject::FindWithTag(tag);
    const Tool* tool = go ? go->GetComponent<Tool>() : nullptr;
    return !tool || tool->state == ToolState::None;
}

int LiveCount(const std::vector<engine::Ref<engine::GameObject>>& list) {
    int n = 0;
    for (const auto& object : list) n += object ? 1 : 0;
    return n;
}

}  // namespace

engine::Vec2 PointOf(const engine::GameObject& object, engine::Vec2 worldOffset) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vec3 at =
        object.transform().position() + engine::Vec3{worldOffset.x, worldOffset.y, 0};
    return camera->WorldToScreenPoint(at).xy();
}

namespace {
// Tests a single world point with a zero-length ray. The first hit that carries a Kind decides:
// hits without one are passed over, but another object's Kind earlier in the list gives false even
// if the wanted object is hit too.
template <class Kind>
bool PicksUp(engine::Vec2 world, const engine::GameObject& object) {
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(world, {0, 0}, 0)) {
        const engine::GameObject& found = hit.collider->gameObject();
        if (!found.GetComponent<Kind>()) continue;
        return &found == &object || found.transform().IsChildOf(object.transform());
    }
    return false;
}
}  // namespace

engine::Vec2 TouchPointOf(const engine::GameObject& object, bool drag, engine::Vec2 worldOffset) {
    static constexpr engine::Vec2 kTries[] = {
        {0, 0},        {-0.3f, 0},    {0.3f, 0},    {0, -0.3f}, {0, 0.3f}, {-0.3f, -0.3f},
        {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0, -0.6f}, {0, 0.6f}};
    const engine::Vec2 at = object.transform().position().xy() + worldOffset;
    // The offsets are in world units, centre first, and the first that reaches the object wins.
    // With a spoon over the centre and over the spot 0.3 to the left, the third try returns the
    // spot 0.3 to the right.
    for (const engine::Vec2 step : kTries) {
        const engine::Vec2 world = at + step;
        if (drag ? PicksUp<DragDropObjectBase>(world, object)
                 : PicksUp<TouchObjectBase>(world, object))
            return PointOf(object, worldOffset + step);
    }
    // No try reached the object, so the caller gets the plain point and is not told that a touch
    // there may land on something else.
    return PointOf(object, worldOffset);
}

std::optional<engine::Vec2> ButtonPointOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::Rect r = rect->screenRect();
    return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }

BuyObject* WaitingCustomer() {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kSellTag)) {
        auto* buyer = go->GetComponent<BuyObject>();
        // A customer still moving or in a coroutine is passed over, and so is one whose bubble has
        // no order yet, so OrderShown has a value for the customer returned.
        if (buyer && !buyer->isMove && !buyer->isCoroutine_Playing && buyer->orderBox &&
            buyer->orderBox->activeInHierarchy() && OrderShown(*buyer))
            return buyer;
    }
    return nullptr;
}

std::optional<OrderData> OrderShown(const BuyObject& customer) {
    if (!customer.orderBox) return std::nullopt;
    const auto* bubble = customer.orderBox->GetComponentInChildren<DrawOrderObject>();
    if (!bubble || !bubble->orderData) return std::nullopt;
    return *bubble->orderData;
}

// Relies on the serving tag being taken off the customer; one that never had the tag reads as
// served too.
bool Served(const BuyObject& customer) { return !customer.gameObject().CompareTag(kSellTag); }

std::string Reaction(const BuyObject& customer) {
    if (!customer.customerBase || !customer.customerBase->animator) return "";
    const std::string state = customer.customerBase->animator->GetCurrentAnimatorStateInfo(0).name;
    // Cuts at the last underscore: "sat2_x" gives "sat2" and "a_b_c" gives "a_b". A name without
    // an underscore is kept whole.
    return state.substr(0, state.rfind('_'));
}

IceCreamRackObject* Rack() {
    engine::GameObject* go = engine::GameObject::FindWithTag("IceCreamRack");
    return go ? go->GetComponent<IceCreamRackObject>() : nullptr;
}

std::string ContainerOnRack() {
    const IceCreamRackObject* rack = Rack();
    const engine::GameObject* container = rack ? rack->iceCreamContainer() : nullptr;
    // The rack can refer to a container that hangs elsewhere in the scene; it counts once its
    // parent is the rack itself.
    if (!container || container->transform().parent() != &rack->transform()) return "";
    return container->name();
}

int ScoopsOnRack() {
    const IceCreamRackObject* rack = Rack();
    return rack ? LiveCount(rack->iceCreamObject_List) : 0;
}

int SpoonsOnRack() {
    const IceCreamRackObject* rack = Rack();
    return rack ? LiveCount(rack->spoonObject_List) : 0;
}

bool Busy() {
    const CustomerManager* customers = Customers();
    return (customers && customers->IsWorking()) || !ToolHome<Scoop_DragObject>("Scoop") ||
           !ToolHome<Paddle_TouchObject>("Paddle");
}

std::optional<engine::Vec2> TubZonePoint(const std::string& flavour, const char* zone) {
    const engine::GameObject* tub = Find("Tub_" + flavour);
    const engine::Transform* at =
        tub ? tub->transform().Find(std::string("Surface/") + zone) : nullptr;
    if (!at) return std::nullopt;
    return PointOf(at->gameObject());
}

namespace {
// Found from the inside out: the parent of the tagged rack is taken as the popup, so the rack must
// stay its direct child.
const InitCraftPopup* OpenPopup() {
    const engine::GameObject* rack = engine::GameObject::FindWithTag("PopupCraftRack");
    const engine::Transform* popup = rack ? rack->transform().parent() : nullptr;
    return popup && popup->gameObject().activeInHierarchy()
               ? popup->gameObject().GetComponent<InitCraftPopup>()
               : nullptr;
}

const PopupIceCreamTool_Object* PopupTool(bool paddle) {
    const engine::GameObject* go = PopupPart(paddle ? "PopupPaddle" : "PopupScoop");
    return go ? go->GetComponent<PopupIceCreamTool_Object>() : nullptr;
}
}  // namespace

engine::GameObject* PopupPart(const std::string& name) {
    const InitCraftPopup* popup = OpenPopup();
    engine::Transform* part = popup ? popup->transform().Find(name) : nullptr;
    return part && part->gameObject().activeInHierarchy() ? &part->gameObject() : nullptr;
}

int ScoopsInPopup() {
    const InitCraftPopup* popup = OpenPopup();
    int n = 0;
    if (popup && popup->craftRack)
        for (const auto& scoop : popup->craftRack->iceCreamObject_List) n += scoop ? 1 : 0;
    return n;
}

// Loaded and idle are not opposites: both are false in a third state, and also while the tool is
// hidden, since PopupPart gives null for inactive parts.
bool PopupToolLoaded(bool paddle) {
    const PopupIceCreamTool_Object* tool = PopupTool(paddle);
    return tool && tool->toolState == PopupIceCreamTool_Object::ToolState::ScoopDownState;
}

bool PopupToolIdle(bool paddle) {
    const PopupIceCreamTool_Object* tool = PopupTool(paddle);
    return tool && tool->toolState == PopupIceCreamTool_Object::ToolState::ScoopIdle;
}

std::vector<std::string> TubFlavours() {
    // The result keeps this order, whatever the order on the counter, and a tub whose flavour is
    // not listed here is left out.
    static const char* const kFlavours[] = {"Straw",    "Mango",   "Mint",    "Choco",
                                            "GreenTea", "Sherbet", "Vanilla", "Cheese",
                                            "Cherry",   "Jew",     "Spicy",   "Rainbow"};
    std::vector<std::string> out;
    for (const char* flavour : kFlavours)
        if (Find(std::string("Tub_") + flavour)) out.emplace_back(flavour);
    return out;
}

// Zero can mean no coins, no manager or no reward object.
int CoinsOnCounter() {
    const CustomerManager* customers = Customers();
    return customers && customers->reward_Object ? customers->reward_Object->rewardCount() : 0;
}

int Score() {
    const auto* game = TaviSingleton::FindInstance<TaviGameInstance>();
    return game ? game->score : 0;
}

int CustomersInLineUp() {
    const CustomerManager* customers = Customers();
    return customers ? customers->customerCount : 0;
}

bool ExitSignShown() { return Find("ExitIcon") != nullptr; }

}  // namespace shop_view
