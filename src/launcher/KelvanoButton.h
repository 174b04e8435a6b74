#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The floating launcher button and its row of shortcuts. Its position is a screen point
// (pixels, the centre of its rect); local positions and sizes are those of its UI rect
// (canvas units), so the row opens towards the middle when its anchored x is above 0.
class KelvanoButton : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    engine::Ref<engine::GameObject> ShortcutGroup;
    std::vector<engine::Ref<engine::GameObject>> ShortcutBtn;
    engine::Ref<engine::Button> BtnSelf;
    engine::Color iconColor{0.0627451f, 0.14901961f, 0.22352941f, 1};
    bool tweenRunning = false;
    float fDragedWaitTime = 0;

    void KelvanoDestroy();
    void onShortCutMenu();
    void ShortCutShowActionDone();
    void ShortCutHideActionDone();
    void ResetButton();
    void OnShortCutBtn(int type);
    void updateSizeBtn(float val);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

    void Reflect(engine::Fields& f) override;
    // The shortcut buttons bind these; each is OnShortCutBtn with its Kelvano_Shorcut
    // value, and "OnShortCutClose" (a negative type) closes the row.
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnShortCutClose() { OnShortCutBtn(-1); }
    void OnShortCutHome() { OnShortCutBtn(0); }
    void OnShortCutNotice() { OnShortCutBtn(1); }
    void OnShortCutChat() { OnShortCutBtn(2); }
    void OnShortCutOverlayChat() { OnShortCutBtn(3); }
    void OnShortCutScreenShot() { OnShortCutBtn(4); }
    void SetOwnLook(float size, engine::Color icon);
    void SetShortcutLook(std::size_t i, float size, engine::Vec2 position, engine::Color icon);
    engine::Color ShortcutColor(std::size_t i) const;
    float CanvasScale() const;
    engine::Vec2 ScreenPosition() const;
    void MoveToScreen(engine::Vec2 screen);

    bool listening_ = false;
};

// The default button maker: makes the floating button from "Prefabs/KELVANO" under
// "KELVANO_CANVAS", hidden until the portal hides its page.
void MakeKelvanoButton();
