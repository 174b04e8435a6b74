/*
 * Runs the floating button: dragging moves it, a click swaps it for the row of shortcuts, and a
 * shortcut is passed on to KelvanoLauncher or closes the row. Two fields hold the state between
 * events: tweenRunning is true while the row is open and blocks a second opening, and
 * fDragedWaitTime blocks the click that ends a drag. Enabling the object puts it back to the
 * closed look, so hiding and showing it also closes the row. MakeKelvanoButton builds the object
 * and stores it in KelvanoLauncher::ButtonKelvano.
 */
#include "launcher/KelvanoButton.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "launcher/KelvanoLauncher.h"

namespace {

constexpr float kSize = 100;
constexpr float kSpacing = 120;

engine::GameObject* ChildNamed(const engine::GameObject& parent, const char* name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

// A negative scale leaves the icon's scale as it is; 0 is a real scale and shrinks the icon to
// nothing.
void SetIcon(const engine::GameObject& owner, engine::Color color, float scale = -1) {
    engine::GameObject* icon = ChildNamed(owner, "icon");
    if (!icon) return;
    if (auto* image = icon->GetComponent<engine::Image>()) image->color = color;
    if (scale >= 0) icon->transform().SetLocalScale({scale, scale, scale});
}

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void KelvanoButton::Reflect(engine::Fields& f) {
    f("ShortcutGroup", ShortcutGroup);
    f("ShortcutBtn", ShortcutBtn);
    f("BtnSelf", BtnSelf);
    f("iconColor", iconColor);
}

void KelvanoButton::Methods(engine::MethodTable& m) {
    m("OnShortCutClose", &KelvanoButton::OnShortCutClose);
    m("OnShortCutHome", &KelvanoButton::OnShortCutHome);
    m("OnShortCutNotice", &KelvanoButton::OnShortCutNotice);
    m("OnShortCutChat", &KelvanoButton::OnShortCutChat);
    m("OnShortCutOverlayChat", &KelvanoButton::OnShortCutOverlayChat);
    m("OnShortCutScreenShot", &KelvanoButton::OnShortCutScreenShot);
}

void KelvanoButton::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void KelvanoButton::KelvanoDestroy() { engine::Destroy(&gameObject()); }

engine::Vec2 KelvanoButton::ScreenPosition() const {
    const auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return {};
    const engine::Rect r = rt->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Moves by the difference between the wanted and the present centre, turned from pixels into
// canvas units. At a scale of 2, going from x 300 to x 100 takes 200 / 2 = 100 units off the
// anchored x.
void KelvanoButton::MoveToScreen(engine::Vec2 screen) {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::Vec2 now = ScreenPosition();
    const float scale = CanvasScale();
    rt->anchoredPosition = {rt->anchoredPosition.x + (screen.x - now.x) / scale,
                            rt->anchoredPosition.y + (screen.y - now.y) / scale};
}

void KelvanoButton::OnEnable() {
    // Each enabling starts from this screen point again, so a dragged position does not outlast a
    // hide.
    MoveToScreen({100, 100});
    // Added once: enabling again must not make one click run the menu twice.
    if (engine::Button* self = BtnSelf.get(); self && !listening_) {
        self->onClickHandlers.Add([this] { onShortCutMenu(); });
        listening_ = true;
    }
    ShortCutHideActionDone();
}

void KelvanoButton::Update() {
    if (fDragedWaitTime > 0) fDragedWaitTime -= engine::Time::deltaTime();
}

void KelvanoButton::OnPointerDown(const engine::PointerEventData&) {
    transform().SetLocalScale({1, 1, 1});
}

void KelvanoButton::OnPointerUp(const engine::PointerEventData&) {
    transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // The release restarts the half second only if a drag is still recent; a plain click leaves
    // the timer at or below 0 and can open the menu.
    if (fDragedWaitTime > 0) fDragedWaitTime = 0.5f;
}

void KelvanoButton::OnDrag(const engine::PointerEventData& data) {
    engine::Button* self = BtnSelf.get();
    auto* rt = GetComponent<engine::RectTransform>();
    if (!self || !self->interactable || !rt) return;
    const engine::Rect screen = rt->screenRect();
    const engine::Vec2 centre{screen.x + screen.width / 2, screen.y + screen.height / 2};
    const float dx = data.position.x - centre.x, dy = data.position.y - centre.y;
    const float scale = CanvasScale();
    // Moves of less than 10 canvas units from the centre are ignored, so a slightly unsteady click
    // is not taken for a drag. Both sides are squared to avoid a root; at a scale of 2 the limit
    // is 20 pixels.
    if (dx * dx + dy * dy < (10 * scale) * (10 * scale)) return;
    fDragedWaitTime = 0.5f;
    // The whole distance is added at once, so the centre lands under the pointer instead of
    // keeping the offset at which it was grabbed.
    rt->anchoredPosition = {rt->anchoredPosition.x + dx / scale,
                            rt->anchoredPosition.y + dy / scale};
}

// Walks up from the button itself to the nearest Canvas. Without one the scale is 1, so callers
// can divide by it and pixels count as units.
float KelvanoButton::CanvasScale() const {
    for (engine::Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>())
            return canvas->scaleFactor();
    return 1.0f;
}

void KelvanoButton::SetOwnLook(float size, engine::Color icon) {
    if (auto* rt = GetComponent<engine::RectTransform>()) rt->sizeDelta = {size, size};
    SetIcon(gameObject(), icon);
}

// The first shortcut keeps its white icon; the others are tinted with iconColor.
engine::Color KelvanoButton::ShortcutColor(std::size_t i) const {
    return i == 0 ? engine::Color::White() : iconColor;
}

void KelvanoButton::SetShortcutLook(std::size_t i, float size, engine::Vec2 position,
                                    engine::Color icon) {
    engine::GameObject* shortcut = ShortcutBtn[i].get();
    if (!shortcut) return;
    if (auto* rt = shortcut->GetComponent<engine::RectTransform>()) {
        rt->sizeDelta = {size, size};
        rt->anchoredPosition = position;
    }
    SetIcon(*shortcut, icon);
}

void KelvanoButton::onShortCutMenu() {
    // tweenRunning stays true until ShortCutHideActionDone, so an open row cannot be opened again.
    if (tweenRunning || fDragedWaitTime > 0) return;
    if (engine::Button* self = BtnSelf.get()) self->interactable = false;
    if (engine::GameObject* group = ShortcutGroup.get()) group->SetActive(true);
    SetOwnLook(kSize, engine::Color::White());
    for (std::size_t i = 0; i < ShortcutBtn.size(); ++i)
        SetShortcutLook(i, 0, {0, 0}, WithAlpha(engine::Color::White(), 0));
    // tweenRunning must still be false here, because ShortCutShowActionDone returns at once when
    // it is true.
    ShortCutShowActionDone();
    tweenRunning = true;
}

void KelvanoButton::ShortCutShowActionDone() {
    if (tweenRunning) return;
    tweenRunning = false;
    SetOwnLook(0, WithAlpha(engine::Color::White(), 0));
    const auto* rt = GetComponent<engine::RectTransform>();
    // The row grows away from the side the button is on. With an anchored x of 200, d is -1 and
    // the shortcuts sit at 0, -120, -240 and so on.
    const float d = rt && rt->anchoredPosition.x > 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < ShortcutBtn.size(); ++i)
        SetShortcutLook(i, kSize, {d * static_cast<float>(i) * kSpacing, 0}, ShortcutColor(i));
    tweenRunning = true;
}

// The one way back to the closed state: it clears tweenRunning and makes the button clickable
// again, without which onShortCutMenu could not run a second time.
void KelvanoButton::ShortCutHideActionDone() {
    tweenRunning = false;
    if (engine::Button* self = BtnSelf.get()) self->interactable = true;
    if (engine::GameObject* group = ShortcutGroup.get()) group->SetActive(false);
    SetOwnLook(kSize, engine::Color::White());
    for (std::size_t i = 0; i < ShortcutBtn.size(); ++i)
        SetShortcutLook(i, 0, {0, 0}, WithAlpha(engine::Color::White(), 0));
}

// Passes through the open look but ends closed, since ShortCutHideActionDone overwrites the sizes,
// positions and colours set here.
void KelvanoButton::ResetButton() {
    if (engine::Button* self = BtnSelf.get()) self->interactable = false;
    if (engine::GameObject* group = ShortcutGroup.get()) group->SetActive(true);
    SetOwnLook(0, WithAlpha(engine::Color::White(), 0));
    for (std::size_t i = 0; i < ShortcutBtn.size(); ++i)
        SetShortcutLook(i, kSize, {0, 0}, ShortcutColor(i));
    ShortCutHideActionDone();
}

void KelvanoButton::OnShortCutBtn(int type) {
    if (type < 0) {
        ResetButton();
        return;
    }
    // The row is not closed here. For the page shortcuts the launcher hides the whole button, and
    // OnEnable closes the row when it is shown again.
    KelvanoLauncher::OnKelvanoShortcut(static_cast<Kelvano_Shorcut>(type), true);
}

void KelvanoButton::updateSizeBtn(float val) {
    // val runs from 0 to 2 in two halves. Below 1 the button shrinks and fades: 0.25 gives size 75
    // and alpha 0.75. From 1 on the shortcuts grow: 1.5 gives e = 0.5, so size 50, icon scale 0.5
    // and half of each colour channel.
    if (val < 1) {
        SetOwnLook((1 - val) * kSize, WithAlpha(engine::Color::White(), 1 - val));
        return;
    }
    SetOwnLook(0, WithAlpha(engine::Color::White(), 0));
    const float e = val - 1;
    for (std::size_t i = 0; i < ShortcutBtn.size(); ++i) {
        engine::GameObject* shortcut = ShortcutBtn[i].get();
        if (!shortcut) continue;
        const engine::Color c = ShortcutColor(i);
        SetIcon(*shortcut, {c.r * e, c.g * e, c.b * e, c.a * e}, e);
        if (auto* rt = shortcut->GetComponent<engine::RectTransform>())
            rt->sizeDelta = {kSize * e, kSize * e};
    }
}

void MakeKelvanoButton() {
    // One button at a time: a new one is made only after the launcher's reference has been cleared
    // or its object is gone.
    if (KelvanoLauncher::ButtonKelvano) return;
    spdlog::info("ButtonKelvano Init #1");
    engine::GameObject* prefab = nullptr;
    try {
        prefab = engine::Runtime::Current().resources().LoadTemplate("Prefabs/KELVANO");
    } catch (const std::exception& e) {
        // A missing template is not fatal: the game goes on without the button, and code that uses
        // ButtonKelvano tests it first.
        spdlog::warn("[KELVANO] no button template: {}", e.what());
        return;
    }
    spdlog::info("ButtonKelvano Init #2");
    engine::GameObject* button = engine::Instantiate(*prefab);
    button->SetName("KELVANO BUTTON");
    // Stored before the canvas is looked up, so without a canvas the button still counts as made.
    KelvanoLauncher::ButtonKelvano = button;
    if (!(KelvanoLauncher::Instance().optionFlag & Kelvano_Option::ENABLE_CHAT)) {
        spdlog::info("ButtonKelvano Init #3");
        if (engine::GameObject* row = ChildNamed(*button, "Shortcut"))
            for (const char* name : {"ChatBtn", "OverlayChatBtn", "ScreenShotBtn"})
                if (engine::GameObject* shortcut = ChildNamed(*row, name))
                    shortcut->SetActive(false);
    }
    spdlog::info("ButtonKelvano Init #4");
    engine::GameObject* canvas = engine::GameObject::Find("KELVANO_CANVAS");
    if (!canvas) return;
    spdlog::info("ButtonKelvano Init #5");
    button->transform().SetParent(&canvas->transform());
    button->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    button->SetActive(false);
    // The halves are whole numbers before the conversion: 1280 x 720 gives 640 and 360, and so an
    // anchored position of -590, -310.
    const float w = static_cast<float>(engine::Screen::width() / 2);
    const float h = static_cast<float>(engine::Screen::height() / 2);
    if (auto* rt = button->GetComponent<engine::RectTransform>())
        rt->anchoredPosition = {-w + 50, -h + 50};
    spdlog::info("Added Kelvano Button!");
}
