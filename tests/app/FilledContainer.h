#pragma once

#include <memory>

#include "framework/InputAPI.h"
#include "framework/TaviSingleton.h"
#include "input/InputManager.h"
#include "objects/ObjectBase.h"
#include "shop/BuyObject.h"

namespace app_test {

// A filled container, standing in for the making: it follows the finger and, released over a
// customer's serving area, hands itself over as the making's containers do.
class FilledContainer : public DragDropObjectBase {
public:
    std::shared_ptr<OrderData> order;
    bool sold = false;

    void InteractionPlay() override {
        if (auto world = TaviAPI::InputAPI::ScreenToWorld(TaviAPI::InputAPI::GetInputPos(0)))
            transform().SetPosition({world->x, world->y, 0});
    }
    void InteractionEnd() override {
        DragDropObjectBase::InteractionEnd();
        const auto* input = TaviSingleton::FindInstance<InputManager>();
        const auto hit =
            TaviAPI::InputAPI::SearchHitWithVec2(input->GetInputPos(), "IceCream_Sell");
        auto* buyer = hit ? hit.collider->gameObject().GetComponent<BuyObject>() : nullptr;
        sold = buyer && buyer->BuyIceCream(&gameObject(), order);
    }
};

}  // namespace app_test
