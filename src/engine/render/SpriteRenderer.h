#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform. Drawn back to front by sorting layer (see
// kSortingLayers; an unknown name counts as "Default"), then sorting order, then the order in
// which renderers were enabled. The object's transform places, turns and scales it; a
// negative scale mirrors it, as flipX and flipY do.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Reflect(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
