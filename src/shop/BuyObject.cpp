#include "shop/BuyObject.h"

bool BuyObject::BuyIceCream(engine::GameObject*, std::shared_ptr<OrderData>) { return false; }
