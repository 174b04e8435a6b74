#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture with a pivot; world size is art pixels / pixelsPerUnit.
class Sprite {
public:
    // "Sheet/Path#name" is the sprite of that name in a sheet; "Path" alone is a sheet's first
    // sprite, or a whole PNG. Cached; throws ContentError when missing.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // Every sprite of a sheet, in atlas order.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(const std::string& sheetPath);

    Sprite(std::string path, std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect,
           Vec2 pivot, float pixelsPerUnit);

    // What Load takes to find this sprite again.
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // In its sheet's pixels (art pixels: its size on the reference screen), origin top-left;
    // its texture's Source(rect()) is what is drawn.
    const SDL_Rect& rect() const { return rect_; }
    // Normalised, origin bottom-left: (0.5, 0.5) is the centre.
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 worldSize() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

private:
    std::string path_, name_;
    std::shared_ptr<Texture> texture_;
    SDL_Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
