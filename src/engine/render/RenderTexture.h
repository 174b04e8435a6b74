#pragma once

#include <SDL.h>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureHandle.h"

namespace engine {

// An image cameras can render into (Camera::targetTexture) and that can be read back.
class RenderTexture {
public:
    // Starts transparent black. Needs a running engine; throws std::runtime_error when SDL
    // cannot make the texture.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Null once the renderer is gone.
    SDL_Texture* sdl() const { return texture_.get(); }

    Bitmap ReadPixels() const;

private:
    TextureHandle texture_;
    int width_, height_;
};

}  // namespace engine
