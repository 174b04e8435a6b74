#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rect and tinted by the colour; without a sprite, a plain
// rectangle of the colour. With preserveAspect the sprite keeps its proportions, centred.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;

    void Draw(SDL_Renderer* renderer, const DrawArea& area) override;
    void Reflect(Fields& f) override;
};

// The largest rect of the given aspect (width / height) centred in `area`.
SDL_FRect FitAspect(const SDL_FRect& area, float aspect);

}  // namespace engine
