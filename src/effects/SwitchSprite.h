#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// Shows one of a list of sprites on a renderer, or the first sprite it showed. A drag object
// only so that input stops at it; it does nothing when dragged.
class SwitchSprite : public DragDropObjectBase {
public:
    std::vector<std::shared_ptr<engine::Sprite>> switchSprite;
    engine::Ref<engine::SpriteRenderer> target;

    void SetSwitchSprite(int index = 0);
    void SetOriginSprite();

    void InteractionBegin() override {}
    void InteractionPlay() override {}
    void InteractionEnd() override {}

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Sprite> deltaSprite;
};
