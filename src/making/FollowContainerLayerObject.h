#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

class IceCreamContainer_DraggableObject;

// On a sprite nested under a container (scoop, spoon, topping): keeps its sorting layer the
// container's. The container sits parentLevel + 1 parents up.
class FollowContainerLayerObject : public ObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int parentLevel = 0;
    engine::Ref<IceCreamContainer_DraggableObject> container;

    void PassiveUpdate() override;
    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override { FindContainer(); }

private:
    void FindContainer();
};
