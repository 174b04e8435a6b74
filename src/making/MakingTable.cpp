/*
 * Passes each frame and fixed step on to the customer, input and object managers, looking them up
 * anew on each call, so an absent one is skipped and the others still run. A separate switch
 * behaviour shows and hides lists of objects.
 */
#include "making/MakingTable.h"

#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "making/MakingCommon.h"
#include "objects/ObjectManager.h"
#include "shop/CustomerManager.h"

void MakingTable::Update() {
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->PassiveUpdate();
    if (auto* input = TaviSingleton::FindInstance<InputManager>()) input->PassiveUpdate();
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveUpdate();
}

void MakingTable::FixedUpdate() {
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->PassiveFixedUpdate();
    if (auto* input = TaviSingleton::FindInstance<InputManager>()) input->PassiveFixedUpdate();
    if (auto* objects = TaviSingleton::FindInstance<ObjectManager>()) objects->PassiveFixedUpdate();
}

void MakingTableSwitch::ActiveScript() {
    // Hiding comes first, so an object in both lists ends up shown.
    for (const auto& o : hide)
        if (o) o->SetActive(false);
    for (const auto& o : show)
        if (o) o->SetActive(true);
}

void MakingTableSwitch::InteractionBegin() {
    if (making::IsWorking()) return;
    ActiveScript();
}

void MakingTableSwitch::Reflect(engine::Fields& f) {
    f("show", show);
    f("hide", hide);
}

// A call by this name skips the working check, which only InteractionBegin makes.
void MakingTableSwitch::Methods(engine::MethodTable& m) {
    m("ActiveScript", &MakingTableSwitch::ActiveScript);
}
