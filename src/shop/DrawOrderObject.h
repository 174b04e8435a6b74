#pragma once

#include <memory>
#include <vector>

#include "data/ObjectPosData.h"
#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// Draws an order in a bubble: the container, up to three scoops and the spoons, placed from
// the position table on the same object.
class DrawOrderObject : public ObjectBase {
public:
    // The cone, cup and pint pictures, in that order.
    std::vector<std::shared_ptr<engine::Sprite>> containerSprites;
    engine::Ref<engine::SpriteRenderer> container_SpriteRenderer;
    // One per scoop position.
    std::vector<engine::Ref<engine::SpriteRenderer>> iceCream_SpriteRenderers;
    // The spoon pictures, inactive in the template.
    std::vector<engine::Ref<engine::GameObject>> spoon_GameObject;
    std::shared_ptr<OrderData> orderData;
    engine::Ref<ObjectPosData> posData;

    void DrawOrder(std::shared_ptr<OrderData> order);

    void Reflect(engine::Fields& f) override;

private:
    // Each scoop's own scale and order, as the card was made: every drawing starts from them.
    struct ScoopLook {
        engine::Vec3 scale;
        int sortingOrder = 0;
    };
    std::vector<ScoopLook> scoopLooks_;
};
