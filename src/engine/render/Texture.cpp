#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ResourcePath.h"

namespace engine {

Texture::Texture(std::string path, TextureHandle texture, int width, int height)
    : path_(std::move(path)), texture_(std::move(texture)), width_(width), height_(height) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    RenderSystem& render = Runtime::Current().render();
    return render.textures().Get(path, [&] {
        const std::string relative = "Resources/" + path + ".png";
        if (!StaysInside(relative)) throw ContentError(relative, "not a path inside the assets");
        const auto file = Resources::Current().Find(relative);
        if (file.empty()) throw ContentError(relative, "no such image");
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_Load(file.c_str()),
                                                                     SDL_FreeSurface);
        if (!surface)
            throw ContentError(file.string(),
                               std::string("cannot read the image: ") + IMG_GetError());
        SDL_Texture* t = SDL_CreateTextureFromSurface(render.renderer(), surface.get());
        if (!t) throw ContentError(file.string(), std::string("no texture: ") + SDL_GetError());
        TextureHandle handle = render.Adopt(t);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Art is drawn at 100 pixels a unit onto windows of any size: filter when scaling.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return std::make_shared<Texture>(path, std::move(handle), surface->w, surface->h);
    });
}

}  // namespace engine
