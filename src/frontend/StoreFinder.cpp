/*
 * Brings a store into view by moving the background to the negative of the store's own x. Arrows,
 * index calls and drags all end in SetPosition, which records the index, updates the arrow
 * buttons, stops a running move and then places the map at once or starts MoveMap. MoveCoroutine
 * doubles as the sign that a move is running, so whatever ends a move must also clear it.
 */
#include "frontend/StoreFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineAPI.h"
#include "frontend/BackgroundScroll_DragObject.h"

namespace {
constexpr float kActionTime = 0.25f;
constexpr float kStepTime = 0.02f;
constexpr float kOvershoot = 2.0f;
}  // namespace

void StoreFinder::Awake() {
    if (storeList.empty()) engine::Destroy(this);
}

void StoreFinder::MoveLeft() {
    if (index != 0) SetPosition(index - 1, true);
}

void StoreFinder::MoveRight() {
    if (index != StoreCount() - 1) SetPosition(index + 1, true);
}

// An index outside the list is ignored here, whereas SetPosition clamps it to the nearest end.
void StoreFinder::MoveIndex(int storeIndex, bool animation) {
    if (storeIndex >= 0 && storeIndex < StoreCount()) SetPosition(storeIndex, animation);
}

void StoreFinder::SetPosition(int storeIndex, bool animation) {
    if (storeList.empty()) return;
    const int i = std::clamp(storeIndex, 0, StoreCount() - 1);
    backgroundScroll = background_ScrollObject
                           ? background_ScrollObject->GetComponent<BackgroundScroll_DragObject>()
                           : nullptr;
    float x = storeList[i] ? -storeList[i]->transform().localPosition().x : 0;
    // Here maxX is the lower bound and minX the upper, and std::clamp needs them in that order.
    // With maxX -20 and minX 0, a store at x 25 leaves the map at -20.
    if (BackgroundScroll_DragObject* scroll = backgroundScroll.get())
        x = std::clamp(x, scroll->maxX, scroll->minX);
    const engine::Vec2 target{x, BackgroundPosition().y};

    index = i;
    if (MoveButton.size() > 0 && MoveButton[0]) MoveButton[0]->interactable = i != 0;
    if (MoveButton.size() > 1 && MoveButton[1]) MoveButton[1]->interactable = i != StoreCount() - 1;

    // Two running moves would both push the map. A stopped MoveMap never reaches its last line, so
    // its handle is cleared here.
    StopAllCoroutines();
    MoveCoroutine = {};
    if (!animation) {
        // A move that ends at once leaves no move in progress.
        PutBackground(target);
        return;
    }
    MoveCoroutine = StartCoroutine(MoveMap(target));
}

engine::Routine StoreFinder::MoveMap(engine::Vec2 pos) {
    const auto& wait = TaviAPI::CoroutineAPI::WaitForSeconds(kStepTime);
    float actionTime = kActionTime;
    engine::Vec2 d = pos - BackgroundPosition();
    // Aims two units beyond the target. For a distance of 10 the aim is 12 and a step 0.96; 0.25 /
    // 0.02 is cut to 12 steps, which end at 11.52.
    const engine::Vec2 overshoot{d.x >= 0 ? d.x + kOvershoot : d.x - kOvershoot, d.y};
    engine::Vec2 step = overshoot * (kStepTime / actionTime);
    for (int n = static_cast<int>(actionTime / kStepTime); n > 0; --n) {
        PutBackground(BackgroundPosition() + step);
        co_await wait;
    }
    actionTime *= 0.5f;
    // The way back is measured from where the map really is. In the same example, 6 steps of 16%
    // of -1.52 leave it at about 10.06.
    step = (pos - BackgroundPosition()) * (kStepTime / actionTime);
    for (int n = static_cast<int>(actionTime / kStepTime); n > 0; --n) {
        PutBackground(BackgroundPosition() + step);
        co_await wait;
    }
    // Removes the remainder left by the whole-number step counts.
    PutBackground(pos);
    MoveCoroutine = {};
}

engine::Vec2 StoreFinder::BackgroundPosition() const {
    if (!background_ScrollObject) return {};
    const engine::Vec3 p = background_ScrollObject->transform().localPosition();
    return {p.x, p.y};
}

void StoreFinder::PutBackground(engine::Vec2 pos) {
    if (background_ScrollObject)
        background_ScrollObject->transform().SetLocalPosition({pos.x, pos.y, 0});
}

// Stops a running move so that it does not pull against the finger. The index stays as it was, and
// DragEnd compares against it.
void StoreFinder::DragStart() {
    StopAllCoroutines();
    MoveCoroutine = {};
}

void StoreFinder::DragEnd(DRAGSTATE state) {
    if (storeList.empty()) return;
    const float bx = BackgroundPosition().x;
    int nearest = 0;
    float best = INFINITY;
    for (int i = 0; i < StoreCount(); ++i) {
        if (!storeList[i]) continue;
        // The sum is zero when the map sits exactly on the store. With stores at 0, 6 and 12 and
        // the map at -7 the distances are 7, 1 and 5, so the second store wins; on a tie the
        // earlier one does.
        const float distance = std::fabs(bx + storeList[i]->transform().localPosition().x);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    int result = nearest;
    // A drag too short to bring another store nearest still moves one store in its direction. The
    // result may be -1 or one past the end, which SetPosition clamps.
    if (state != DRAGSTATE::NONE && nearest == index)
        result = state == DRAGSTATE::LEFT ? nearest - 1 : nearest + 1;
    SetPosition(result, true);
}

void StoreFinder::Reflect(engine::Fields& f) {
    f("background_ScrollObject", background_ScrollObject);
    f("storeList", storeList);
    f("MoveButton", MoveButton);
}

void StoreFinder::Methods(engine::MethodTable& m) {
    m("MoveLeft", &StoreFinder::MoveLeft);
    m("MoveRight", &StoreFinder::MoveRight);
}
