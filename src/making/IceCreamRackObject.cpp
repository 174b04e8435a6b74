#include "making/IceCreamRackObject.h"

#include "framework/TaviSingleton.h"
#include "shop/CustomerManager.h"

void IceCreamRackObject::ClearIceCreamRack() {
    if (auto* customers = TaviSingleton::FindInstance<CustomerManager>())
        customers->SetCraftOrderData(nullptr);
}
