#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureHandle.h"

namespace engine {

class RenderSystem;

// An image on the GPU (or in the software renderer), shared by every sprite cut from it.
// A loaded picture knows its size from the file's header and is decoded when first drawn,
// so a scene pays only for what it shows; the decoded pixels are freed once uploaded.
class Texture {
public:
    // "Image/Shop/purse" loads Resources/Image/Shop/purse.png from the asset roots (or the
    // purse.qoi the build wrote beside it). Cached
    // while anything holds it; throws ContentError naming the file when missing or unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A texture already made.
    Texture(std::string path, TextureHandle texture, int width, int height);
    // A picture of `render`'s, decoded from `file` on first use.
    Texture(std::string path, std::filesystem::path file, int width, int height,
            RenderSystem& render);

    const std::string& path() const { return path_; }
    // Decodes the picture on first call. Null once the renderer that made it is gone, and
    // when the picture cannot be decoded (logged once).
    SDL_Texture* sdl() const {
        if (!file_.empty()) Decode();
        return texture_.get();
    }
    // False until the picture has been decoded (or found broken).
    bool decoded() const { return file_.empty(); }
    // Decodes those of `textures` not decoded yet, several at once, each on a thread of its
    // own: what a frame is about to draw for the first time.
    static void DecodeAll(const std::vector<const Texture*>& textures);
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
    struct Job;
    // Decoding is how the picture comes to be, not a change anyone sees: sdl() stays const.
    void Decode() const;
    // Makes the texture; its locked memory when the picture can be decoded straight into it.
    std::uint8_t* Begin(const std::filesystem::path& file) const;
    // Uploads or unlocks, or logs the failure and leaves no texture.
    void Finish(Job& job) const;

    std::string path_;
    mutable std::filesystem::path file_;  // empty once decoded
    RenderSystem* render_ = nullptr;
    mutable TextureHandle texture_;
    int width_, height_;
    SDL_Color mod_{255, 255, 255, 255};
};

}  // namespace engine
