#pragma once

#include "data/AudioClipData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "objects/ObjectBase.h"

// A shelf item from which a new container is dragged onto the rack.
class IceCreamContainerObject : public DragDropObjectBase {
public:
    engine::Ref<engine::GameObject> DraggableObject;
    engine::Ref<AudioClipData> pickClip;
    engine::Ref<engine::GameObject> instantObject;

    void InteractionBegin() override;
    void InteractionPlay() override {}
    void InteractionEnd() override;
    void Reflect(engine::Fields& f) override;
};

// A shelf item that sends a new container flying to the rack when tapped.
class TouchIceCreamContainer_Object : public TouchObjectBase {
public:
    engine::Ref<engine::GameObject> DraggableObject;
    engine::Ref<AudioClipData> pickClip;
    engine::Ref<engine::GameObject> instantObject;

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;
};
