#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/IceCreamData.h"
#include "data/ObjectPosData.h"
#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ObjectAPI.h"
#include "objects/ObjectBase.h"

// The rack where one container at a time is filled: it places every scoop and spoon in the
// container and keeps the craft record of what the container holds.
class IceCreamRackObject : public ObjectBase {
public:
    static constexpr int kMaxScoops = 5;
    static constexpr int kMaxSpoons = 3;
    static constexpr float kOverflowLifetime = 5.0f;

    engine::Ref<engine::GameObject> iceCreamPrefab;
    engine::Ref<ObjectPosData> posData;
    std::vector<engine::Ref<engine::GameObject>> iceCreamObject_List;
    std::vector<engine::Ref<engine::GameObject>> spoonObject_List;
    std::vector<std::shared_ptr<IceCreamData>> iceCreamData_List;
    std::string currentContainerName;

    engine::GameObject* iceCreamContainer() const { return iceCreamContainer_.get(); }

    // Puts a container on the rack (the one there before is destroyed) and starts a new record.
    void AddIceCreamContainer(engine::GameObject* container, const std::string& containerName);
    // Lets go of the container after a sale without destroying it: the customer holds it now.
    void ClearIceCreamRack();
    // A new hidden scoop in its slot, recorded unless it is past the fifth (then it falls off
    // and is gone after 5 s); null without a container. `layerName` may be empty.
    engine::GameObject* AddIceCream(const std::shared_ptr<IceCreamData>& iceCreamData,
                                    const std::string& layerName);
    // False when refused: no container, no scoop yet, or three spoons already.
    bool AddSpoon(engine::GameObject* spoonObject);
    // Makes this rack's scoops a copy of the other rack's, shown at once.
    void PastIceCream(const IceCreamRackObject& copy_iceCreamRack, const std::string& layerName);

    const std::shared_ptr<OrderData>& GetOrderData() const { return orderData; }
    const std::vector<std::shared_ptr<IceCreamData>>& GetIceCreamDataList() const {
        return iceCreamData_List;
    }

    template <class T>
    T* FindObjectInChild() const {
        return TaviAPI::ObjectAPI::FindObjectInChild<T>(transform());
    }
    template <class T>
    bool IsValidObjectTypeInChild() const {
        return TaviAPI::ObjectAPI::IsValidObjectTypeInChild<T>(transform());
    }

    void Reflect(engine::Fields& f) override;

private:
    void RemoveIceCreamContainer();
    void Publish();
    static void CopyToppings(const engine::GameObject& from, engine::GameObject& to);
    engine::Routine DelayToDestroy(engine::Ref<engine::GameObject> target, float delayTime);

    engine::Ref<engine::GameObject> iceCreamContainer_;
    std::shared_ptr<OrderData> orderData = std::make_shared<OrderData>();
};
