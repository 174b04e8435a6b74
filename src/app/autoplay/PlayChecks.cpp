#include "app/autoplay/PlayChecks.h"

#include <cmath>

#include "app/autoplay/ShopView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/settings/Settings.h"
#include "framework/TaviSingleton.h"
#include "frontend/PopupInit.h"
#include "making/FollowContainerLayerObject.h"
#include "making/IceCreamRackObject.h"
#include "objects/ObjectBase.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"

namespace view = shop_view;

namespace {
// A notice shows for 1 s and fades for about 1 s.
constexpr double kNoticeLife = 2.6;
// The rack and its record may disagree for a frame or two while a scoop lands.
constexpr double kRackGrace = 0.5;
// How far from its pad a seated customer may stand.
constexpr float kOnPad = 0.05f;

bool IsStage(const std::string& scene) { return scene.rfind("Stage", 0) == 0 && scene.size() == 6; }

int Cards(engine::Runtime& runtime) {
    int n = 0;
    for (auto* scene : {&runtime.keptScene(), &runtime.activeScene()})
        for (const auto& root : scene->roots())
            if (root->name() == "HouseAd" && root->activeInHierarchy()) ++n;
    return n;
}

// The scoops standing in the container on the rack: not falling off, not on their way out.
int ScoopsStanding(const engine::GameObject& container) {
    int n = 0;
    for (const auto& child : container.children()) {
        const auto* follow = child->GetComponent<FollowContainerLayerObject>();
        const auto* base = child->GetComponent<ObjectBase>();
        if (!follow || follow->parentLevel != 0 || !child->activeInHierarchy()) continue;
        if (child->GetComponent<engine::Rigidbody2D>() || (base && base->IsDestroy())) continue;
        ++n;
    }
    return n;
}

// Whether `condition` has held for longer than `seconds` of game time; `since` keeps when it
// began to hold (-1 while it does not).
bool HeldLongerThan(bool condition, double& since, double seconds) {
    if (!condition) {
        since = -1;
        return false;
    }
    const double now = engine::Time::timeAsDouble();
    if (since < 0) since = now;
    return now - since > seconds;
}

}  // namespace

PlayChecks::PlayChecks(engine::Runtime& runtime)
    : runtime_(runtime), adsAtStart_(runtime.settings().GetInt("AD_COUNT", 0)) {}

std::string PlayChecks::Check() {
    for (auto check : {&PlayChecks::CheckAds, &PlayChecks::CheckNotices, &PlayChecks::CheckRack,
                       &PlayChecks::CheckClearPopup}) {
        std::string broken = (this->*check)();
        if (!broken.empty()) return broken;
    }
    return {};
}

std::string PlayChecks::CheckAds() {
    if (Cards(runtime_) > 1) return "two advert cards at once";
    const std::string scene = runtime_.activeScene().name();
    const bool changed = scene != lastScene_;
    if (changed && ((IsStage(scene) && lastScene_ == "StageSelectScene") ||
                    (scene == "StageSelectScene" && IsStage(lastScene_))))
        ++gatedTransitions_;
    lastScene_ = scene;
    const int ads = runtime_.settings().GetInt("AD_COUNT", 0) - adsAtStart_;
    // One ad may be up for the transition still to come.
    if (ads > gatedTransitions_ + (changed ? 0 : 1))
        return "\"AD_COUNT\" " + std::to_string(ads) + " above the " +
               std::to_string(gatedTransitions_) + " gated transitions";
    return {};
}

std::string PlayChecks::CheckNotices() {
    bool up = false;
    for (const char* notice : {"ExitPopup", "StageSelectPopup"})
        if (view::Find(notice)) up = true;
    if (HeldLongerThan(up, noticeSince_, kNoticeLife)) return "a notice up without its fade";
    return {};
}

std::string PlayChecks::CheckRack() {
    const IceCreamRackObject* rack = view::Rack();
    const auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    const engine::GameObject* container = rack ? rack->iceCreamContainer() : nullptr;
    bool disagree = false;
    if (container && customers && !view::Busy() && !view::PopupPart("MainIceCream")) {
        const auto& record = customers->craftOrderData;
        const int recorded = record ? static_cast<int>(record->iceCreamList.size()) : 0;
        disagree = ScoopsStanding(*container) != recorded;
    }
    if (HeldLongerThan(disagree, rackSince_, kRackGrace))
        return "a scoop on the rack that the craft record does not hold";
    return {};
}

std::string PlayChecks::CheckClearPopup() {
    if (!view::ExitSignShown()) return {};
    const engine::GameObject* sockets = engine::GameObject::Find("Socket_Customers");
    if (!sockets) return {};
    // Seated means on its pad, not only under its socket: a walk still running would carry
    // a customer off.
    int seated = 0;
    for (const auto& socket : sockets->children()) {
        const engine::Vec3 pad = socket->transform().position();
        for (const auto& child : socket->children()) {
            const engine::Vec3 at = child->transform().position();
            if (child->GetComponent<CustomerBase>() && std::abs(at.x - pad.x) < kOnPad &&
                std::abs(at.y - pad.y - PopupInit::kSeatUp) < kOnPad)
                ++seated;
        }
    }
    const int lineUp = view::CustomersInLineUp();
    if (seated < lineUp)
        return "a served customer not seated in the clear popup (" + std::to_string(seated) +
               " of " + std::to_string(lineUp) + ")";
    return {};
}
