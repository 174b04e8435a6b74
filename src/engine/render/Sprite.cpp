// Temporary: lets the UI tests link until the real sprite loading lands.
#include "engine/render/Sprite.h"

#include "engine/content/ContentError.h"

namespace engine {

// Throws for any path and never returns a texture; callers have to handle ContentError.
std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    throw ContentError(path, "texture loading is not available in this build");
}

// Takes over the raw SDL texture, which may be null; the destructor destroys it, so nobody else
// should.
Texture::Texture(std::string path, SDL_Texture* texture, int width, int height)
    : path_(std::move(path)), texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    throw ContentError(path, "sprite loading is not available in this build");
}

// Throws as well, rather than returning an empty list that could pass for an empty sheet.
std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(const std::string& sheetPath) {
    throw ContentError(sheetPath, "sprite loading is not available in this build");
}

// Shares ownership of the texture, so a sheet lives as long as any sprite cut from it.
Sprite::Sprite(std::string path, std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect,
               Vec2 pivot, float pixelsPerUnit)
    : path_(std::move(path)),
      name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

}  // namespace engine
