/*
 * Shows an idle player the next move towards the seated customer's order, as a hand that taps or
 * drags. PassiveUpdate drives it: it hides the hand on a touch, on progress or while a tool works,
 * and otherwise asks NextStep, or PopupStep while the craft popup is open, for a Step. Both
 * compare the customer's order with the record of what has been made, so the advice follows from
 * the present state and no script position is stored. Once the idle time is up, Show places the
 * hand and FollowDrag moves it along a drag. An empty Step means there is nothing to point at.
 */
#include "shop/GuideHand_Object.h"

#include <algorithm>
#include <cmath>

#include "data/DataEnums.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "framework/InputAPI.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "frontend/CraftPopup.h"
#include "making/ContainerShelf.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/Main_IceCreamObject.h"
#include "making/PopupTools.h"
#include "making/Spoons.h"
#include "making/Tubs.h"
#include "shop/BuyObject.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerObject.h"

namespace {
// A target that moved this far gets the gesture afresh where it is now.
constexpr float kRetargetDistance = 0.5f;
// The part of a drag loop in which the hand travels: it presses first and lifts after.
constexpr float kDragStart = 0.2f;
// Must stay above kDragStart, because FollowDrag divides by the difference, here 0.55.
constexpr float kDragEnd = 0.75f;
// How far the press carries the hand beyond its fingertip, and room to the screen's edge.
constexpr float kPressReach = 0.35f, kScreenMargin = 0.1f;

engine::Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

// Where a finger would touch an object: the middle of its box when it has one.
engine::Vec2 TouchPoint(const engine::GameObject& object) {
    // The box offset is in the object's own units, so it is scaled before it is added: an object
    // at (2, 1) with offset (0, 0.5) and scale 2 is touched at (2, 2).
    engine::Vec2 p = Flat(object.transform().position());
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        const engine::Vec3 scale = object.transform().lossyScale();
        p = p + engine::Vec2{box->offset.x * scale.x, box->offset.y * scale.y};
    }
    return p;
}

// Turns an inactive object into null, so the finders below can pass their result straight to a
// tap, which makes an empty Step of null.
const engine::GameObject* Usable(const engine::GameObject* object) {
    return object && object->activeInHierarchy() ? object : nullptr;
}

// A shelf is known by what it hands out: the container name is read from its DraggableObject, not
// from the shelf itself. The first active match wins.
const engine::GameObject* ShelfOf(const std::string& container) {
    for (const auto& entry : TaviAPI::ObjectAPI::GetTaviObjectList()) {
        auto* shelf = dynamic_cast<TouchIceCreamContainer_Object*>(entry.get());
        if (!shelf || !shelf->DraggableObject) continue;
        auto* made = shelf->DraggableObject->GetComponent<IceCreamContainer_DraggableObject>();
        if (made && made->DB_containerName == container && Usable(&shelf->gameObject()))
            return &shelf->gameObject();
    }
    return nullptr;
}

const engine::GameObject* TubOf(const std::string& flavour) {
    for (const auto& entry : TaviAPI::ObjectAPI::GetTaviObjectList()) {
        auto* tub = dynamic_cast<IceCream_InteractionObject*>(entry.get());
        // Popup buttons carry an IceCream_InteractionObject as well, as PopupButtonOf shows, so
        // that component alone does not make a counter tub.
        if (!tub || !tub->GetComponent<TouchIceCream_Object>()) continue;
        const auto data = tub->GetIceCreamData();
        if (data && data->sName == flavour && Usable(&tub->gameObject())) return &tub->gameObject();
    }
    return nullptr;
}

const engine::GameObject* SpoonHolder() {
    auto* holder = TaviAPI::ObjectAPI::FindObject<Spoon_TouchObject>();
    return holder ? Usable(&holder->gameObject()) : nullptr;
}

// The close-up popup takes the touches while it is open; what lies under it is out of reach.
InitCraftPopup* OpenCraftPopup() {
    // A popup object that is inactive or has no InitCraftPopup counts as closed.
    const engine::GameObject* popup = engine::GameObject::Find("CraftPopup");
    return popup && popup->activeInHierarchy() ? popup->GetComponent<InitCraftPopup>() : nullptr;
}
bool CraftPopupOpen() { return OpenCraftPopup() != nullptr; }

// The popup's scoop, or its paddle for a pint.
PopupIceCreamTool_Object* PopupToolFor(const InitCraftPopup& popup, const std::string& container) {
    for (auto* tool : popup.gameObject().GetComponentsInChildren<PopupIceCreamTool_Object>())
        if (tool->isPaddle == (container == "Pint")) return tool;
    return nullptr;
}

const engine::GameObject* PopupButtonOf(const InitCraftPopup& popup, const std::string& flavour) {
    for (auto* button : popup.gameObject().GetComponentsInChildren<PopupIceCream_TouchObject>()) {
        auto* data = button->GetComponent<IceCream_InteractionObject>();
        if (data && data->GetIceCreamData() && data->GetIceCreamData()->sName == flavour &&
            Usable(&button->gameObject()))
            return &button->gameObject();
    }
    return nullptr;
}

// PassiveUpdate treats a running tool as busy, which keeps the hand away until the tool can take
// the next tap.
bool PopupToolRunning() {
    InitCraftPopup* popup = OpenCraftPopup();
    if (!popup) return false;
    for (auto* tool : popup->gameObject().GetComponentsInChildren<PopupIceCreamTool_Object>())
        if (tool->IsRunning()) return true;
    return false;
}

// The first ordered flavour the record does not hold yet, counting repeats; empty when none.
std::string MissingFlavour(const OrderData& order, const OrderData& made) {
    // Works on a copy, because each match is struck out so that it cannot serve twice. For an
    // order of A, A, B and a record of A, B, the first A uses up the held one and the second A is
    // returned.
    std::vector<std::string> held = made.iceCreamList;
    for (const std::string& flavour : order.iceCreamList) {
        auto it = std::find(held.begin(), held.end(), flavour);
        if (it == held.end()) return flavour;
        held.erase(it);
    }
    return {};
}
}  // namespace

void GuideHand_Object::Reflect(engine::Fields& f) {
    f("hand", hand);
    f("handAnimator", handAnimator);
    f("idleDelay", idleDelay);
    f("popupIdleDelay", popupIdleDelay);
}

void GuideHand_Object::Start() {
    // Without the stored key the first hint skips the idle delay.
    showAtOnce_ = !engine::Runtime::Current().settings().HasKey(kSeenKey);
    progress_ = ReadProgress();
    Hide();
}

// A snapshot for PassiveUpdate to compare with the last one. Flavour names are left out, since an
// added scoop already shows in the count. With no manager or no record it is the default value.
GuideHand_Object::Progress GuideHand_Object::ReadProgress() {
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    const OrderData* record = customers ? customers->craftOrderData.get() : nullptr;
    if (!record) return {};
    return {record, record->container, record->iceCreamList.size(), record->spoonCount};
}

BuyObject* GuideHand_Object::SeatedCustomer() {
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    if (!customers) return nullptr;
    for (const auto& pawn : customers->taviPawnList) {
        if (!pawn) continue;
        auto* buyer = pawn->gameObject().GetComponentInChildren<BuyObject>();
        // These are the states in which BuyIceCream does not refuse for walking or reacting. The
        // bubble alone is not enough, as it stays up during the reaction until LeaveCustomer hides
        // it.
        if (buyer && buyer->orderBox && buyer->orderBox->activeSelf() && !buyer->isMove &&
            !buyer->isCoroutine_Playing)
            return buyer;
    }
    return nullptr;
}

// In the popup: the flavour button, then the tool, the big tub, the tool again to drop, for
// each missing scoop; then the close button, back to the counter.
GuideHand_Object::Step GuideHand_Object::PopupStep() {
    InitCraftPopup* popup = OpenCraftPopup();
    BuyObject* buyer = SeatedCustomer();
    auto* orderer = buyer ? buyer->GetComponent<CustomerObject>() : nullptr;
    if (!popup || !popup->container || !popup->craftRack || !popup->craftRack->GetOrderData() ||
        !orderer || !orderer->orderData())
        return {};
    const OrderData& order = *orderer->orderData();
    const OrderData& made = *popup->craftRack->GetOrderData();
    auto tap = [](const engine::GameObject* target) {
        if (!target) return Step{};
        const engine::Vec2 p = TouchPoint(*target);
        return Step{Gesture::Tap, p, p};
    };
    const engine::Transform* close = popup->transform().Find("Close");
    // The flavour stays empty when the container is the wrong one or the scoop count is reached,
    // and the hand then points at the close button. With two scoops ordered and one made, it names
    // the flavour still missing.
    const std::string flavour = made.container == order.container &&
                                        made.iceCreamList.size() < order.iceCreamList.size()
                                    ? MissingFlavour(order, made)
                                    : std::string();
    if (flavour.empty()) return tap(close ? Usable(&close->gameObject()) : nullptr);
    PopupIceCreamTool_Object* tool = PopupToolFor(*popup, made.container);
    if (!tool) return {};
    // Comes before the look at the tub: in this state the next tap is the drop, whichever flavour
    // the tub shows.
    if (tool->toolState == PopupIceCreamTool_Object::ToolState::ScoopDownState)
        return tap(&tool->gameObject());
    const auto* tub = tool->mainIceCream.get();
    // The tool may not have its tub set yet, so the tub is then looked up by tag; it can still be
    // null afterwards.
    if (!tub) {
        const engine::GameObject* found = engine::GameObject::FindWithTag("MainIceCreamObject");
        tub = found ? found->GetComponent<Main_IceCreamObject>() : nullptr;
    }
    const bool tubShowsIt = tub && tub->iceCreamDataObject &&
                            tub->iceCreamDataObject->GetIceCreamData() &&
                            tub->iceCreamDataObject->GetIceCreamData()->sName == flavour;
    // The flavour has to be in the big tub before the tool is picked up, so a tub with another
    // flavour, or none, leads to the button first.
    if (!tubShowsIt) return tap(PopupButtonOf(*popup, flavour));
    // An idle tool is tapped to take it up; in the states left over the tap goes to the tub.
    if (tool->toolState == PopupIceCreamTool_Object::ToolState::ScoopIdle)
        return tap(&tool->gameObject());
    return tap(&tub->gameObject());
}

// Walks through the counter work in sequence: container, scoops, spoons, hand-over. The first part
// that falls short of the order decides the step, so a record of one scoop for an order of two
// scoops and a spoon leads to a tub and not to the spoons.
GuideHand_Object::Step GuideHand_Object::NextStep() {
    BuyObject* buyer = SeatedCustomer();
    auto* orderer = buyer ? buyer->GetComponent<CustomerObject>() : nullptr;
    if (!orderer || !orderer->orderData()) return {};
    const OrderData& order = *orderer->orderData();
    // The manager needs no null test here: SeatedCustomer found the buyer through it.
    const OrderData* made = TaviSingleton::FindInstance<CustomerManager>()->craftOrderData.get();

    auto tap = [](const engine::GameObject* target) {
        if (!target) return Step{};
        const engine::Vec2 p = TouchPoint(*target);
        return Step{Gesture::Tap, p, p};
    };
    // A container of the wrong kind is treated like none at all, and the hand points at the right
    // shelf.
    if (!made || made->container != order.container) return tap(ShelfOf(order.container));
    if (made->iceCreamList.size() < order.iceCreamList.size()) {
        const std::string flavour = MissingFlavour(order, *made);
        if (!flavour.empty()) return tap(TubOf(flavour));
    }
    if (made->spoonCount < order.spoonCount) return tap(SpoonHolder());

    const engine::GameObject* rack = Usable(engine::GameObject::FindWithTag("IceCreamRack"));
    auto* rackObject = rack ? rack->GetComponent<IceCreamRackObject>() : nullptr;
    const engine::GameObject* container =
        rackObject ? Usable(rackObject->iceCreamContainer()) : nullptr;
    if (!container) return {};
    // Both ends are touch points, so the drag runs from the middle of the container's box to the
    // middle of the customer's, where they have one.
    return {Gesture::Drag, TouchPoint(*container), TouchPoint(buyer->gameObject())};
}

void GuideHand_Object::PassiveUpdate() {
    // Opening or closing the popup starts the wait afresh.
    const bool inPopup = CraftPopupOpen();
    if (inPopup != inPopup_) {
        inPopup_ = inPopup;
        idleTime_ = 0;
        Hide();
    }
    // Any finger down hides the hand; one that hid it starts the wait again, and so does
    // every touch in the popup, where each tap is a step.
    if (TaviAPI::InputAPI::GetCurrentInputType(0) != InputType::None) {
        // Asked before Hide, which takes the hand away. At the counter a touch with no hand
        // showing leaves the idle time alone; if it moves the order on, the progress test below
        // restarts the wait.
        if (IsShowing() || inPopup) idleTime_ = 0;
        Hide();
        return;
    }
    const Progress now = ReadProgress();
    auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    // The next step is looked for only when nothing else keeps the hand away.
    const bool busy = !(now == progress_) || (customers && customers->IsWorking()) ||
                      (inPopup && PopupToolRunning());
    const Step step = busy ? Step{} : inPopup ? PopupStep() : NextStep();
    if (busy || step.gesture == Gesture::None) {
        // Storing the new snapshot makes a change count as busy for a single call. When a scoop
        // raises the count from 1 to 2, this call resets the wait and the next one finds both
        // snapshots equal and starts counting.
        progress_ = now;
        idleTime_ = 0;
        Hide();
        return;
    }
    if (IsShowing()) {
        // Show restarts the animation, so it is called again just for another gesture or a clear
        // move of either end; small shifts of a target would otherwise keep the hand at the start
        // of its loop.
        if (step.gesture != shown_.gesture ||
            engine::Vec2::Distance(step.to, shown_.to) > kRetargetDistance ||
            engine::Vec2::Distance(step.from, shown_.from) > kRetargetDistance)
            Show(step);
        FollowDrag();
        return;
    }
    idleTime_ += engine::Time::deltaTime();
    if (!showAtOnce_ && idleTime_ < (inPopup ? popupIdleDelay : idleDelay)) return;
    Show(step);
    if (showAtOnce_) {
        // Written once a hint has been shown and not in Start, so the immediate first hint stays
        // due if no step came up.
        engine::Runtime::Current().settings().SetInt(kSeenKey, 1);
        showAtOnce_ = false;
    }
}

// The hand hangs below and right of its fingertip; near the screen's bottom or right edge it
// would be cut off, so there it reaches in from above or from the left instead.
engine::Vec2 GuideHand_Object::FacingFor(engine::Vec2 fingertip) const {
    // Gives a sign for each axis, used as the hand's scale. With the fingertip at x 5, a picture 2
    // wide and a pivot of 0.25, the hand reaches 5 + 1.5 + 0.45 = 6.95; a screen edge at 6.5 then
    // gives -1. Without a camera or picture it is not mirrored.
    const engine::Camera* camera = engine::Camera::main();
    const auto* picture = hand ? hand->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!camera || !picture || !picture->sprite) return {1, 1};
    const engine::Vec2 size = picture->sprite->worldSize(), pivot = picture->sprite->pivot();
    const engine::Vec3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->pixelRect().width), 0, 0});
    const float reach = kPressReach + kScreenMargin;
    return {fingertip.x + (1 - pivot.x) * size.x + reach > corner.x ? -1.0f : 1.0f,
            fingertip.y - pivot.y * size.y - reach < corner.y ? -1.0f : 1.0f};
}

void GuideHand_Object::Show(const Step& step) {
    shown_ = step;
    transform().SetPosition({step.from.x, step.from.y, transform().position().z});
    const engine::Vec2 a = FacingFor(step.from), b = FacingFor(step.to);
    // The facing is fixed for the whole gesture, so one end that needs mirroring decides for both:
    // the smaller of 1 and -1 is -1.
    transform().SetLocalScale({std::min(a.x, b.x), std::min(a.y, b.y), 1});
    hand->SetActive(true);
    // Starting at time 0 matters for a drag, whose position FollowDrag reads from the animation's
    // progress.
    handAnimator->Play(step.gesture == Gesture::Drag ? "Drag" : "Tap", -1, 0);
}

void GuideHand_Object::Hide() {
    // Forgets the gesture as well, so a later drag starts from a fresh Step.
    shown_ = {};
    if (hand && hand->activeSelf()) hand->SetActive(false);
}

// Ties the hand's place to the animation's progress and not to a timer of its own, so press,
// travel and lift stay in step. The whole loops are cut off first: 2.3375 becomes 0.3375, u is
// 0.25 and eased is 0.15625, which puts a drag from x -2 to x 2 at -1.375. Before 0.2 the clamp
// holds the hand at the start, after 0.75 at the end.
void GuideHand_Object::FollowDrag() {
    if (shown_.gesture != Gesture::Drag) return;
    const float t = std::fmod(handAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    const float u = std::clamp((t - kDragStart) / (kDragEnd - kDragStart), 0.0f, 1.0f);
    const float eased = u * u * (3 - 2 * u);
    const engine::Vec2 p = shown_.from + (shown_.to - shown_.from) * eased;
    transform().SetPosition({p.x, p.y, transform().position().z});
}
