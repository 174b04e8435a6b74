#include "engine/render/Sprite.h"

#include "engine/content/ContentError.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

Sprite::Sprite(std::string path, std::string name, std::shared_ptr<Texture> texture, SDL_Rect rect,
               Vec2 pivot, float pixelsPerUnit)
    : path_(std::move(path)),
      name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const auto hash = path.find('#');
    if (hash == std::string::npos) return SpriteSheet::Load(path)->at(0);
    const std::string sheetPath = path.substr(0, hash), name = path.substr(hash + 1);
    const auto sheet = SpriteSheet::Load(sheetPath);
    if (auto sprite = sheet->Find(name)) return sprite;
    throw ContentError(sheet->file(),
                       "sheet '" + sheetPath + "' has no sprite named '" + name + "'");
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(const std::string& sheetPath) {
    const auto sheet = SpriteSheet::Load(sheetPath);
    std::vector<std::shared_ptr<Sprite>> all;
    for (std::size_t i = 0; i < sheet->size(); ++i) all.push_back(sheet->at(i));
    return all;
}

}  // namespace engine
