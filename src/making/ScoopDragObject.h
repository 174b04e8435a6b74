#pragma once

#include <memory>
#include <vector>

#include "data/AudioClipData.h"
#include "data/IceCreamData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

class IceCream_InteractionObject;

// A scoop that hangs under the finger: swiped across a tub from its top zone to its bottom
// zone within swipeTime it takes a scoop, which it drops into the container under the finger
// when the finger lifts.
class ScoopDragObject : public DragDropObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> iceCreamOnScoop;
    bool isPaddle = false;
    float swipeTime = 1.0f;
    float currentSwipeTime = 0;
    std::shared_ptr<IceCreamData> iceCreamData;
    std::shared_ptr<engine::Sprite> loaded_IceCreamSprite;
    engine::Ref<IceCream_InteractionObject> iceCream_object;
    std::vector<engine::Ref<AudioClipData>> scoopUpClips;
    engine::Ref<AudioClipData> pickClip;
    engine::Ref<AudioClipData> dropClip;

    void InteractionBegin() override {}
    void InteractionPlay() override {}
    void InteractionEnd() override;
    void PassiveUpdate() override;
    void PassiveFixedUpdate() override;
    // The drag source lets go of the copy in the frame the finger lifts: drop first.
    void SelfDestroy() override;
    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void Drop();
    IceCream_InteractionObject* FlavourUnder(const char* tag) const;

    bool dropped = false;
};
