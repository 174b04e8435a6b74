/*
 * Carries a flavour from button to tub to tool to container. A flavour button puts its sprites and
 * flavour into the tub; selecting a tool stores that tool in the tub, and a tap on the tub hands
 * the flavour back through ScoopUpIceCream. toolState decides which tap counts next, and routine,
 * set while a scoop or drop clip runs, blocks further taps. The clips reach SetScoopUp and
 * SetScoopDown by name to change the sprite and the rack partway, while the coroutines advance
 * toolState once the clip's length has passed.
 */
#include "making/PopupTools.h"

#include "framework/CoroutineAPI.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/Main_IceCreamObject.h"
#include "objects/ObjectManager.h"
#include "sound/SoundManager.h"

using TaviAPI::CoroutineAPI;

void Main_IceCreamObject::Reflect(engine::Fields& f) {
    f("bucketRenderer", bucketRenderer);
    f("IceCreamRenderer", IceCreamRenderer);
    f("iceCreamLocalPosList", iceCreamLocalPosList);
}

// A null iceData still replaces both sprites and clears the stored flavour, but leaves the ice
// cream where the last flavour put it.
void Main_IceCreamObject::SetSprite(std::shared_ptr<engine::Sprite> bucket,
                                    std::shared_ptr<engine::Sprite> iceCream,
                                    IceCream_InteractionObject* iceData) {
    iceCreamDataObject = iceData;
    if (iceData && iceData->GetIceCreamData() && IceCreamRenderer) {
        const engine::Vec2 p = GetPopupIceCreamLocalPos(iceData->GetIceCreamData()->index);
        IceCreamRenderer->transform().SetLocalPosition({p.x, p.y, 0});
    }
    if (bucketRenderer) bucketRenderer->sprite = std::move(bucket);
    if (IceCreamRenderer) IceCreamRenderer->sprite = std::move(iceCream);
}

engine::Vec2 Main_IceCreamObject::GetPopupIceCreamLocalPos(int index) const {
    // Flavour indexes come from data, the list from the template, so they can disagree: with three
    // entries, -1 and 3 both give the default Vec2.
    if (index < 0 || index >= static_cast<int>(iceCreamLocalPosList.size())) return {};
    return iceCreamLocalPosList[static_cast<std::size_t>(index)];
}

void Main_IceCreamObject::OnEnable() {
    TouchObjectBase::OnEnable();
    // A flavour chosen earlier survives the popup being closed and opened again; the search below
    // only serves a tub that has none yet.
    if (iceCreamDataObject || !IceCreamRenderer) return;
    // The flavour button whose picture the tub shows, else the first one beside it.
    engine::Transform* popup = transform().parent();
    if (!popup) return;
    PopupIceCream_TouchObject* shown = nullptr;
    for (int i = 0; i < popup->childCount(); ++i) {
        auto* button = popup->GetChild(i)->gameObject().GetComponent<PopupIceCream_TouchObject>();
        if (!button || !button->iceCreamRenderer) continue;
        // The first usable button is the fallback and a matching one replaces it. With buttons A,
        // B, C and B's picture in the tub, shown goes from A to B and the loop stops; without a
        // match it stays A.
        if (!shown || button->iceCreamRenderer->sprite == IceCreamRenderer->sprite) shown = button;
        if (button->iceCreamRenderer->sprite == IceCreamRenderer->sprite) break;
    }
    if (!shown) return;
    // The tub gets its own sprites back, so only the flavour and the local position change.
    if (auto* flavour = shown->GetComponent<IceCream_InteractionObject>())
        SetSprite(bucketRenderer ? bucketRenderer->sprite : nullptr, IceCreamRenderer->sprite,
                  flavour);
}

void Main_IceCreamObject::InteractionBegin() {
    if (popupIceCreamTool) popupIceCreamTool->ScoopUpIceCream(iceCreamDataObject.get());
}

void PopupIceCream_TouchObject::Reflect(engine::Fields& f) {
    f("bucketRenderer", bucketRenderer);
    f("iceCreamRenderer", iceCreamRenderer);
}

void PopupIceCream_TouchObject::InteractionBegin() {
    if (!bucketRenderer || !iceCreamRenderer) return;
    auto* flavour = GetComponent<IceCream_InteractionObject>();
    if (!flavour || !flavour->GetIceCreamData()) return;
    Main_IceCreamObject* tub = nullptr;
    // The manager's reference comes first; the tag search is needed only when there is no manager
    // or its reference is empty.
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>())
        tub = objects->main_IceCreamobject.get();
    if (!tub)
        if (engine::GameObject* found = engine::GameObject::FindWithTag("MainIceCreamObject"))
            tub = found->GetComponent<Main_IceCreamObject>();
    if (tub) tub->SetSprite(bucketRenderer->sprite, iceCreamRenderer->sprite, flavour);
}

void PopupIceCreamTool_Object::Reflect(engine::Fields& f) {
    f("scoopIceCreamRenderer", scoopIceCreamRenderer);
    f("shakeObject", shakeObject);
    f("isPaddle", isPaddle);
    f("glow", glow);
}

void PopupIceCreamTool_Object::Methods(engine::MethodTable& m) {
    m("SetScoopUp", &PopupIceCreamTool_Object::SetScoopUp);
    m("SetScoopDown", &PopupIceCreamTool_Object::SetScoopDown);
}

// Fills only empty references, so repeated calls keep what was found before.
void PopupIceCreamTool_Object::FindParts() {
    if (!mainIceCream)
        if (engine::GameObject* tub = engine::GameObject::FindWithTag("MainIceCreamObject"))
            mainIceCream = tub->GetComponent<Main_IceCreamObject>();
    if (!craftRack)
        if (engine::GameObject* rack = engine::GameObject::FindWithTag("PopupCraftRack"))
            craftRack = rack->GetComponent<IceCreamRackObject>();
}

void PopupIceCreamTool_Object::OnEnable() {
    TouchObjectBase::OnEnable();
    // Cleared first because FindParts would otherwise keep the parts of the previous opening.
    mainIceCream.reset();
    craftRack.reset();
    FindParts();
    animator = GetComponent<engine::Animator>();
    toolState = ToolState::ScoopIdle;
    Glow(false);
    if (shakeObject) shakeObject->SetEnabled(false);
    if (animator) animator->Play("Idle", -1, 0);
    if (scoopIceCreamRenderer) scoopIceCreamRenderer->sprite = nullptr;
    // A handle left from a clip that was cut short would make InteractionBegin ignore every later
    // tap.
    if (routine) StopCoroutine(routine);
    routine = {};
}

bool PopupIceCreamTool_Object::ServesThisContainer() const {
    if (!craftRack || !craftRack->iceCreamContainer()) return false;
    // Both sides must agree: "Pint" gives true and suits only the paddle, any other name gives
    // false and suits only the scoop.
    return (craftRack->currentContainerName == "Pint") == isPaddle;
}

void PopupIceCreamTool_Object::InteractionBegin() {
    // The popup's parts wake with it; a tool enabled before them finds them now.
    FindParts();
    if (!mainIceCream || !animator || routine) return;
    // Checked on every tap, so a loaded tool also refuses once the container is gone or of the
    // wrong kind, and it keeps its scoop and state.
    if (!ServesThisContainer()) {
        Refuse();
        return;
    }
    switch (toolState) {
        case ToolState::ScoopIdle:
            SelectScoop();
            break;
        case ToolState::ScoopDownState:
            routine = StartCoroutine(ScoopDown());
            break;
        // Already selected: the next step is a tap on the tub, and tapping the tool again does not
        // put it down.
        case ToolState::ScoopUpState:
            break;
    }
}

void PopupIceCreamTool_Object::Refuse() {
    // Repeated taps neither restart the clip nor stack the sound. The caller has already checked
    // animator.
    if (animator->GetCurrentAnimatorStateInfo(0).name == "Refuse") return;
    animator->Play("Refuse", -1, 0);
    if (auto* sounds = TaviSingleton::FindInstance<SoundManager>()) sounds->PlaySound(kRefuseSound, 1);
}

void PopupIceCreamTool_Object::Glow(bool on) {
    if (glow && glow->activeSelf() != on) glow->SetActive(on);
}

void PopupIceCreamTool_Object::SelectScoop() {
    mainIceCream->popupIceCreamTool = this;
    Glow(true);
    if (shakeObject) shakeObject->SetEnabled(true);
    toolState = ToolState::ScoopUpState;
}

void PopupIceCreamTool_Object::ScoopUpIceCream(IceCream_InteractionObject* tmpDataObject) {
    if (toolState != ToolState::ScoopUpState) return;
    iceCreamDataObject = tmpDataObject;
    // toolState stays ScoopUpState until the clip ends, so it is the routine test that keeps a
    // second tub tap from restarting it.
    if (iceCreamDataObject && scoopIceCreamRenderer && !routine)
        routine = StartCoroutine(ScoopUp());
}

engine::Routine PopupIceCreamTool_Object::ScoopUp() {
    if (shakeObject) shakeObject->SetEnabled(false);
    animator->Rebind();
    animator->Play("Anim_scoopup_01", -1, 0);
    // The frame's wait lets the animator enter the new clip before its length is read.
    co_await CoroutineAPI::WaitForEndOfFrame();
    co_await CoroutineAPI::WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
    toolState = ToolState::ScoopDownState;
    routine = {};
}

void PopupIceCreamTool_Object::SetScoopUp() {
    if (scoopIceCreamRenderer && iceCreamDataObject)
        scoopIceCreamRenderer->sprite = iceCreamDataObject->GetSprite(1);
}

engine::Routine PopupIceCreamTool_Object::ScoopDown() {
    animator->Rebind();
    animator->Play("Anim_drop_01", -1, 0);
    co_await CoroutineAPI::WaitForEndOfFrame();
    co_await CoroutineAPI::WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
    // Back to idle, so the tool must be selected again before the tub will give another scoop.
    toolState = ToolState::ScoopIdle;
    Glow(false);
    routine = {};
}

void PopupIceCreamTool_Object::SetScoopDown() {
    if (craftRack && iceCreamDataObject)
        if (engine::GameObject* scoop =
                craftRack->AddIceCream(iceCreamDataObject->GetIceCreamData(), ""))
            scoop->SetActive(true);
    // The tool is emptied even when the rack returns no scoop, so its look matches the idle state
    // that follows.
    if (scoopIceCreamRenderer) scoopIceCreamRenderer->sprite = nullptr;
}
