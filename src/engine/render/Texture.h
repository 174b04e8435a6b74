#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/TextureHandle.h"

namespace engine {

// A loaded image on the GPU (or in the software renderer), shared by every sprite cut from it.
class Texture {
public:
    // "Image/Shop/purse" loads Resources/Image/Shop/purse.png from the asset roots. Cached
    // while anything holds it; throws ContentError naming the file when missing or unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    Texture(std::string path, TextureHandle texture, int width, int height);

    const std::string& path() const { return path_; }
    // Null once the renderer that made it is gone.
    SDL_Texture* sdl() const { return texture_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Sets the colour and alpha modulation, telling SDL only when they change. Whoever draws
    // this texture sets its modulation here, never on the SDL texture directly.
    void Modulate(SDL_Color c) {
        if (c.r != mod_.r || c.g != mod_.g || c.b != mod_.b)
            SDL_SetTextureColorMod(sdl(), c.r, c.g, c.b);
        if (c.a != mod_.a) SDL_SetTextureAlphaMod(sdl(), c.a);
        mod_ = c;
    }

private:
    std::string path_;
    TextureHandle texture_;
    int width_, height_;
    SDL_Color mod_{255, 255, 255, 255};
};

}  // namespace engine
