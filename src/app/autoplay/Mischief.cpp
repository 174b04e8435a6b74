#include "app/autoplay/Mischief.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "app/autoplay/ShopView.h"
#include "effects/SetPositionSmooth_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/TaviSingleton.h"
#include "shop/CustomerManager.h"
#include "shop/BuyObject.h"

namespace view = shop_view;

namespace {
// Seconds between two pranks, at random in this range.
constexpr float kMinPause = 0.8f, kMaxPause = 3.5f;
// A second back press later than this after the first finds the notice gone.
constexpr double kNoticeGone = 3.0;

double Now() { return engine::Time::timeAsDouble(); }

engine::GameObject* Card() {
    engine::GameObject* card = view::Find("HouseAd");
    return card && card->activeInHierarchy() ? card : nullptr;
}
}  // namespace

Mischief::Mischief(engine::Runtime& runtime, std::mt19937& random, Finger& finger)
    : runtime_(runtime), random_(random), finger_(finger) {}

bool Mischief::Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random_) < p; }

void Mischief::PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    lastBack_ = Now();
}

bool Mischief::TapObject(const std::string& name, float up) {
    engine::GameObject* go = view::Find(name);
    if (!go) return false;
    finger_.Tap(view::PointOf(*go, {0, up}));
    return true;
}

bool Mischief::ShopWorks() {
    const auto* customers = TaviSingleton::FindInstance<CustomerManager>();
    return customers && customers->IsWorking();
}

void Mischief::MaybeAct() {
    if (!finger_.idle()) return;
    if (tappedPopupButton_) {
        tappedPopupButton_ = false;
        // Opened while the shop still worked, it would lose the work under way; opened just
        // as the work ended, it is closed again as a child would.
        if (view::PopupPart("MainIceCream")) {
            if (ShopWorks()) broken_ = "the craft popup opened while the shop worked";
            const engine::GameObject* close = view::PopupPart("Close");
            if (close) finger_.Tap(view::PointOf(*close));
            return;
        }
    }
    if (Now() < nextPrank_) return;
    nextPrank_ = Now() + std::uniform_real_distribution<float>(kMinPause, kMaxPause)(random_);
    ++pranks_;
    const std::string scene = runtime_.activeScene().name();
    // A second press meant for the clear is dropped once the clear is left: on the map it
    // would confirm the exit notice the first one may have shown there.
    if (scene.rfind("Stage", 0) != 0 || Card()) secondBackDue_ = false;
    if (Card())
        AdvertPrank();
    else if (scene == "StageSelectScene")
        MapPrank();
    else if (scene.rfind("Stage", 0) == 0)
        StagePrank();
    else
        --pranks_;
}

void Mischief::AdvertPrank() {
    engine::GameObject* card = Card();
    const auto* rect = card->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect r = rect->screenRect();
    switch (std::uniform_int_distribution<int>(0, 4)(random_)) {
        case 0:  // the picture
            finger_.Tap({r.x + r.width * 0.4f, r.y + r.height * 0.5f});
            break;
        case 1:  // its ▶, drawn at (1798, 958) of the 1920 x 1080 picture
            finger_.Tap({r.x + r.width * 1798 / 1920, r.y + r.height * (1080 - 958) / 1080});
            break;
        case 2:  // where the close button will be, before it shows
            finger_.Tap({r.x + r.width * 0.95f, r.y + r.height * 0.92f});
            break;
        case 3:  // a finger held on the card
            finger_.Stroke({{r.x + r.width * 0.3f, r.y + r.height * 0.3f},
                            {r.x + r.width * 0.3f, r.y + r.height * 0.3f}},
                           1, 60);
            break;
        default:  // the back key, sometimes twice
            PressBack();
            if (Chance(0.5f)) nextPrank_ = Now() + 0.2;
            break;
    }
}

void Mischief::MapPrank() {
    // One press shows the exit notice; the next must find it gone, or the game quits. Rare:
    // while the notice is up the stores refuse a tap.
    if (Now() - lastBack_ > 2 * kNoticeGone && Chance(0.2f)) PressBack();
}

void Mischief::StagePrank() {
    if (view::ExitSignShown()) {
        // The clear: the back key twice leaves as well as a touch does.
        const bool second = std::exchange(secondBackDue_, false);
        if ((second || Now() - lastBack_ > kNoticeGone) && Chance(0.3f)) {
            PressBack();
            if (!second) {
                nextPrank_ = Now() + 0.3;
                secondBackDue_ = true;
            }
        }
        return;
    }
    switch (std::uniform_int_distribution<int>(0, 6)(random_)) {
        case 0:
            TapObject(Chance(0.5f) ? "Clock_Object" : "Tissue_Object");
            break;
        case 1:
            // The popup button while the shop works: it must be refused.
            if (ShopWorks() && !view::PopupPart("MainIceCream") && TapObject("OpenCraftPopup"))
                tappedPopupButton_ = true;
            break;
        case 2: {
            // A coin on its way to the purse.
            engine::GameObject* coin = view::Find("Reward_Object");
            const auto* mover = coin ? coin->GetComponent<SetPositionSmooth_Object>() : nullptr;
            if (mover && mover->GetIsActive()) finger_.Tap(view::PointOf(*coin));
            break;
        }
        case 3: {
            // A burst on a tub while a scoop is under way: the tool keeps the last tub asked
            // for and serves it after its drop, so the shop works one cycle longer.
            const std::vector<std::string> flavours = view::TubFlavours();
            if (flavours.empty() || !ShopWorks() || view::PopupPart("MainIceCream")) break;
            const std::string tub =
                "Tub_" + flavours[std::uniform_int_distribution<std::size_t>(
                             0, flavours.size() - 1)(random_)];
            for (int i = 0; i < 3; ++i) TapObject(tub);
            lastWorkGiven_ = Now();
            break;
        }
        case 4: {
            // A finger held on the wall for a second.
            const float w = static_cast<float>(runtime_.render().width());
            const float h = static_cast<float>(runtime_.render().height());
            const engine::Vec2 at{w * 0.5f, h * 0.85f};
            finger_.Stroke({at, at}, 1, 60);
            break;
        }
        case 5:
            // The back key once; a press soon after would confirm the notice and leave.
            if (Now() - lastBack_ > kNoticeGone) PressBack();
            break;
        default:
            if (BuyObject* customer = view::WaitingCustomer())
                finger_.Tap(view::PointOf(customer->gameObject(), {0, 2.5f}));
            break;
    }
}
