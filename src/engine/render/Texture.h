#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureCuts.h"
#include "engine/render/TextureHandle.h"

namespace engine {

class RenderSystem;

// A picture file of the build's (a sheet's PNG or a lone PNG) as the game found it: its size
// from the header, and whether the cuts beside it are of it. The installed game ships the
// cuts alone: the PNG is then absent and its size is the stamp's.
class PictureFile {
public:
    enum class Shipped { WithPng, CutsOnly };
    PictureFile(std::filesystem::path file, ImageSize imageSize, Shipped form = Shipped::WithPng)
        : png(std::move(file)), size(imageSize), cutsOnly(form == Shipped::CutsOnly) {}

    const std::filesystem::path png;
    const ImageSize size;
    const bool cutsOnly;

    // Whether the build's cuts beside the PNG were made from it as it is now (their stamp,
    // PictureCuts.h), asked on the main thread at the first decode and kept. Cuts that are
    // not warn, once a run for each picture: it is then decoded whole.
    bool CutsCurrent() const;

    // Throws ContentError naming `relative` when there is no such image (nor cuts of it), or
    // the file when its header (or its cuts' stamp) cannot be read.
    static std::shared_ptr<const PictureFile> Find(const std::string& relative);

private:
    mutable std::optional<bool> cutsCurrent_;
};

// One picture on the GPU (or in the software renderer): a sprite's part of its sheet, a whole
// image, or a texture made by code. A picture from a file knows its size from the header
// and is decoded when first drawn, at about the scale it is drawn at (one of the build's
// cuts, PictureCuts.h), so a scene pays only for what it shows at the size it shows it;
// drawn markedly larger later, it is decoded again finer. Without a current cut it is cut
// from its PNG at full size.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // "Image/Shop/purse" is the whole of Resources/Image/Shop/purse.png in the asset roots.
    // Cached while anything holds it; throws ContentError naming the file when missing or
    // unreadable.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A texture already made; its pixels are its art pixels.
    Texture(std::string path, TextureHandle texture, int width, int height);
    // `area` (in `image`'s pixels) of `image`, whose `index`th picture it is, for `render`.
    Texture(std::string path, std::shared_ptr<const PictureFile> image, SDL_Rect area, int index,
            RenderSystem& render);

    const std::string& path() const { return path_; }
    // In art pixels, whatever scale the picture is held at.
    int width() const { return area_.w; }
    int height() const { return area_.h; }

    // The texture, decoded now at the screen's scale if it was not yet. Null once the
    // renderer that made it is gone, and when the picture cannot be decoded (logged once).
    SDL_Texture* sdl() const;
    // The same for a draw at `scale` screen pixels per art pixel: the first decode is at the
    // level that scale needs. Drawn much larger than the level it holds (a zoom, a bigger
    // window), it asks for a finer one, decoded with the next frame's new pictures.
    SDL_Texture* DrawnAt(float scale) const;
    // For a picture not decoded yet: it is about to be drawn at `scale`.
    void Expect(float scale) const;
    // `art`, a part of this picture in art pixels (a sprite's rect in its sheet), in the
    // texture's own pixels: what SDL copies from.
    SDL_Rect Source(const SDL_Rect& art) const;
    // False until the picture has been decoded (or found broken).
    bool decoded() const { return decoded_; }
    // The scale of the art the texture holds.
    PictureLevel level() const { return level_; }
    // Decodes those of `textures` not decoded yet or asking for a finer level, several at
    // once on threads: what a frame is about to draw for the first time, or larger.
    static void DecodeAll(const std::vector<const Texture*>& textures);
    // The frame of the renderer's that last drew it.
    std::uint64_t lastDrawn() const { return lastDrawn_; }
    // Frees the decoded pixels of a picture from a file, which its next draw decodes again.
    void Release() const;

    // Sets the colour and alpha modulation, telling SDL only when they change. Whoever draws
    // this texture sets its modulation here, never on the SDL texture directly.
    void Modulate(SDL_Color c) {
        SDL_Texture* t = texture_.get();
        if (c.r != mod_.r || c.g != mod_.g || c.b != mod_.b)
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        if (c.a != mod_.a) SDL_SetTextureAlphaMod(t, c.a);
        mod_ = c;
    }

private:
    struct Job;
    bool WantsDecode() const { return !decoded_ || wanted_.scale() > level_.scale(); }
    // The level a draw at `scale` needs: never coarser than the screen's.
    PictureLevel LevelNeeded(float scale) const;
    // Makes the job's texture (locked when the picture can be decoded straight into it).
    void Begin(Job& job) const;
    // Takes the new texture, or logs the failure and keeps what it had.
    void Finish(Job& job) const;

    std::string path_;
    std::shared_ptr<const PictureFile> image_;  // null for a texture made by code
    SDL_Rect area_;
    int index_ = 0;
    RenderSystem* render_ = nullptr;
    // Decoding is how the picture comes to be, not a change anyone sees: drawing stays const.
    mutable TextureHandle texture_;
    mutable bool decoded_ = false;
    mutable PictureLevel level_ = kFullLevel;
    mutable PictureLevel wanted_{0, 1};  // the level the next decode makes
    mutable bool finerAsked_ = false, finerFailed_ = false;
    mutable std::uint64_t lastDrawn_ = 0;
    mutable SDL_Color mod_{255, 255, 255, 255};
};

}  // namespace engine
