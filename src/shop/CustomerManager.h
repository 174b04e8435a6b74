#pragma once

#include <memory>
#include <string>

#include "data/OrderData.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"

// The customer line-up of a stage and the shop-wide state the making tools share: the record
// of what is on the rack and the three busy flags that keep one action at a time. Its
// line-up and spawning arrive with the shop; until then it takes the stage name and does
// nothing with it.
class CustomerManager : public ManagerBase, public ISingletonInstance {
public:
    // What the container on the rack holds, or none. It is the same record the container
    // hands to the customer for judging.
    std::shared_ptr<OrderData> craftOrderData;
    // A container is flying to the rack, held, or sliding to a customer.
    bool isBuying = false;
    // A scoop tool or paddle is at work.
    bool isScooping = false;
    // A topping is being applied.
    bool isTopping = false;

    void OnSetCustomerList(const std::string& stageName);
    void SetCraftOrderData(std::shared_ptr<OrderData> tmpOrderData) {
        craftOrderData = std::move(tmpOrderData);
    }
    // Tools refuse to start while this holds.
    bool IsWorking() const { return isBuying || isScooping || isTopping; }

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

protected:
    void Awake() override;
};
