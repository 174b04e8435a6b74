#pragma once

#include <memory>
#include <vector>

#include "data/IceCreamData.h"
#include "data/OrderData.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class DrawOrderObject;

// Makes the customer's order when the customer first updates, by weighted draws over the
// stage's flavours, and hands it to the order bubble and to the customer manager.
class CustomerObject : public ObjectBase {
public:
    engine::Ref<DrawOrderObject> drawOrderObject;
    // The highest scoop number an order can reach; scoops count from 1.
    int maxIceCreamHeight = 3;
    float allIceCreamWeight = 0;
    float allNomalIceCreamWeight = 0;
    // The weight of "no further scoop".
    float emptyWeight = 0;
    std::vector<std::shared_ptr<IceCreamData>> iceCreamDataList;

    const std::shared_ptr<OrderData>& orderData() const { return orderData_; }

    // Draws an order over `iceCreamDataList` with the weights summed above. A flavour whose
    // weight is not above zero is never drawn; with nothing to draw the order gets no scoop
    // there.
    void MakeOrder();

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void CollectStageFlavours();

    std::shared_ptr<OrderData> orderData_ = std::make_shared<OrderData>();
};
