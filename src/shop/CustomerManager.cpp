#include "shop/CustomerManager.h"

#include "engine/core/Runtime.h"
#include "framework/TaviSingleton.h"

void CustomerManager::Awake() { TaviSingleton::MakeSingleton<CustomerManager>(this); }
void CustomerManager::SelfDestroy() { engine::Destroy(this); }
void CustomerManager::OnSetCustomerList(const std::string&) {}
