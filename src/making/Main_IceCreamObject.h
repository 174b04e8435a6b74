#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "objects/ObjectBase.h"

class IceCream_InteractionObject;

// The big ice-cream view of the popup tool. (Its drawing arrives with the popup tool.)
class Main_IceCreamObject : public TouchObjectBase {
public:
    virtual void SetSprite(std::shared_ptr<engine::Sprite> /*bucket*/,
                           std::shared_ptr<engine::Sprite> /*iceCream*/,
                           IceCream_InteractionObject* /*iceData*/) {}
};
