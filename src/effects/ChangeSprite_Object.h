#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "data/AudioClipData.h"
#include "objects/ObjectBase.h"

// A tap shows another picture for `delayTime`, then the first one again. In switchable mode a
// tap while the other picture shows brings the first one back.
class ChangeSprite_Object : public TouchObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> target_SpriteRenderer;
    std::shared_ptr<engine::Sprite> sprite_ToBeChanged;
    float delayTime = 0;
    bool isSwitchableImage = false;
    engine::Ref<AudioClipData> touchClip;

    void InteractionBegin() override;
    void InteractionPlay() override;
    void InteractionEnd() override;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Sprite> deltaSprite;
    float currentDelayTime = 0;
};
