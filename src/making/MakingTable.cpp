#include "making/MakingTable.h"

#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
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
