#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ISingletonInstance.h"
#include "framework/ManagerBase.h"
#include "objects/PawnBase.h"

class ChangeCoinPurse_Object;
class Reward_Object;

// The shop floor of one stage: the customers still to come, the spawn timer between a leaving
// customer and the next, the pawns it drives, the stage clear after the last one; and the
// shop-wide state the making tools share (the record of what is on the rack and the three
// busy flags that keep one action at a time).
class CustomerManager : public ManagerBase, public ISingletonInstance {
public:
    static constexpr int kPurgesPerCall = 128;
    static constexpr float kDelayToGameClear = 4.3f;

    // Every customer template of the game; a template's position is its customer number.
    std::vector<engine::Ref<engine::GameObject>> AllCustomerPrefabs;
    engine::Ref<Reward_Object> reward_Object;
    // The customers created in this stage, in creation order.
    std::vector<engine::Ref<PawnBase>> taviPawnList;
    // The order of the customer created last.
    std::shared_ptr<OrderData> orderData;
    // What the container on the rack holds, or none. It is the same record the container
    // hands to the customer for judging.
    std::shared_ptr<OrderData> craftOrderData;
    float defaultspawnTimer = 4;
    float spawnTimer = 0;
    // The timer runs, and a customer comes when it expires.
    bool isSpawn = false;
    // Customers in the stage's line-up; 0 means no line-up: no customers and no clear.
    int customerCount = 0;
    // A container is flying to the rack, held, or sliding to a customer.
    bool isBuying = false;
    // A scoop tool or paddle is at work.
    bool isScooping = false;
    // A topping is being applied.
    bool isTopping = false;
    // The purse registers itself here.
    engine::Ref<ChangeCoinPurse_Object> CoinPurseObject;

    // Customers still to come, in line-up order.
    const std::vector<engine::Ref<engine::GameObject>>& currentCustomerList() const {
        return currentCustomerList_;
    }

    void OnSetCustomerList(const std::string& stageName);
    void CheckCustomer();
    void CreateCustomer();
    void SetIsSpawn(bool boolean) { isSpawn = boolean; }
    void SetSpawnTimer() { spawnTimer = defaultspawnTimer; }
    void RemoveCustomer() { spawnTimer = defaultspawnTimer; }
    void SetCraftOrderData(std::shared_ptr<OrderData> tmpOrderData) {
        craftOrderData = std::move(tmpOrderData);
    }
    // Tools refuse to start while this holds.
    bool IsWorking() const { return isBuying || isScooping || isTopping; }
    void PlayAnimAllCustomer();
    void RemoveDeadPawn();

    void PassiveUpdate() override;
    void PassiveFixedUpdate() override;

    void SingletonInit() override {}
    engine::GameObject* GetGameObject() override { return &gameObject(); }
    void SelfDestroy() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetCustomerOrder();
    void PassiveUpdateFromPawnList();
    void PassiveFixedUpdateFromPawnList();
    engine::Routine Coroutine_DelayToGameClear(float delayTime);

    std::vector<engine::Ref<engine::GameObject>> currentCustomerList_;
};
