#pragma once

#include <vector>

#include "data/AudioClipData.h"
#include "data/ObjectPosData.h"
#include "effects/SetPositionSmooth_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

class IceCreamContainer_DraggableObject;
class IceCreamRackObject;

// The spoon holder: a tap slides a new spoon into the next spoon slot of the container on
// the main rack.
class Spoon_TouchObject : public TouchObjectBase {
public:
    static constexpr float kSlideTime = 0.5f;

    engine::Ref<engine::GameObject> spoon_Prefab;
    engine::Vec2 finishMargin{0, 0.3f};
    engine::Ref<AudioClipData> dropClip;
    engine::Ref<ObjectPosData> posData;
    engine::Ref<IceCreamRackObject> iceCreamRack;
    engine::Ref<IceCreamContainer_DraggableObject> spoonObject;
    engine::Ref<SetPositionSmooth_Object> setPositionSmooth;

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void AddSpoon();

    engine::Ref<engine::GameObject> pendingSpoon;
};

// A spoon dragged from the holder onto the rack.
class SpoonObject : public DragDropObjectBase {
public:
    engine::Ref<engine::GameObject> DraggableObject;
    engine::Ref<engine::GameObject> instantObject;
    engine::Ref<AudioClipData> dropClip;
    std::vector<engine::Ref<AudioClipData>> pickClips;

    void InteractionBegin() override;
    void InteractionPlay() override {}
    void InteractionEnd() override;
    void Reflect(engine::Fields& f) override;
};
