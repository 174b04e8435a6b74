#pragma once

#include <memory>

#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "objects/ObjectBase.h"

// The serving side of a customer: the container hands itself over here. (Walking, judging and
// paying arrive with the shop; until then no customer takes an ice cream.)
class BuyObject : public TouchObjectBase {
public:
    // The customer is walking in or out; a hand-over is refused meanwhile.
    bool isMove = false;

    // Returns true when the customer took the container, which then belongs to the customer;
    // on false nothing has changed and the caller puts the container back on the rack.
    virtual bool BuyIceCream(engine::GameObject* iceCream, std::shared_ptr<OrderData> orderData);
};
