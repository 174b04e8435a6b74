#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectBase.h"

// Shows another sprite on a renderer, optionally fading it in over `time`; it then holds.
class ChangeSpriteSmooth_Object : public ObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> target;
    std::shared_ptr<engine::Sprite> sprite_BeChanged;
    float time = 0;
    // Fades the new sprite in.
    bool isFadeOut = false;

    // Starts, or restarts a running change.
    void ActiveScript();

    void PassiveFixedUpdate() override;
    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Start() override;

private:
    bool isAcitve = false;
    engine::Color fadeColor;
    float currentTime = 0;
};
