#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/AudioClipData.h"
#include "data/OrderData.h"
#include "effects/SetPositionSmooth_Object.h"
#include "effects/SetPosition_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

class BuyObject;
class IceCreamRackObject;

// The cone, cup or pint itself: it joins the rack, is dragged from the rack to a customer,
// goes back to the rack when the drop misses, and keeps all its sprites in one sorting layer.
class IceCreamContainer_DraggableObject : public DragDropObjectBase {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::string DB_containerName;
    bool isUI = false;
    engine::Ref<AudioClipData> dropRackClip;
    std::shared_ptr<OrderData> orderData = std::make_shared<OrderData>();
    engine::Ref<engine::Transform> parentTransform;
    engine::Vec2 deltaPos;
    engine::Ref<SetPosition_Object> setPosition_Object;
    engine::Ref<IceCreamRackObject> iceCreamRack;

    void SetSpritesLayer(const std::string& layerName);
    // The sorting layer of the first listed renderer, or -1 without one.
    int GetSpritesLayer() const;
    // Puts the container on the rack; also the end of its own flight there.
    void AddIceCreamRack();

    void PassiveFixedUpdate() override {}
    void InteractionBegin() override;
    void InteractionPlay() override {}
    void InteractionEnd() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void ReturnIceCreamRack();
    void SetParent(const std::string& tag);
    void SetParent(engine::Transform* parent);
    void SetBuying(bool on);
};

// Put on a container when it joins the rack: a tap slides it to the waiting customer.
class IceCreamContainer_TouchableObject : public TouchObjectBase {
public:
    std::shared_ptr<OrderData> orderData = std::make_shared<OrderData>();
    engine::Ref<SetPositionSmooth_Object> setPosition;
    engine::Ref<engine::GameObject> target_GameObject;
    engine::Ref<BuyObject> customerBuyOjbect;

    void InteractionBegin() override;

protected:
    void Start() override;

private:
    void SellIceCream();
};
