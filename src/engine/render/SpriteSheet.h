#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites cut from one image. "Image/Shop/purse" is either a sheet, a PNG with a JSON
// atlas beside it (Resources/Image/Shop/purse.atlas.json):
//   {"image": "purse.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "purse_0", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ...]}
// (rect in pixels from the top left, pivot normalised from the bottom left), or a lone PNG,
// which is one sprite named after the file, pivot at the centre, 100 pixels per unit.
// Sprites handed out share ownership of their sheet, so a sprite is the same object for as
// long as anything holds one of the sheet's sprites. Each sprite of an atlas has a texture of
// its own, decoded from the build's cut of it (PictureCuts.h), or cut from the PNG when the
// build made none.
class SpriteSheet : public std::enable_shared_from_this<SpriteSheet> {
public:
    // Cached; throws ContentError naming the file when missing or broken.
    static std::shared_ptr<SpriteSheet> Load(const std::string& path);

    SpriteSheet(std::string path, std::string file, std::vector<Sprite> sprites);

    const std::string& path() const { return path_; }
    // The atlas (or lone PNG) it was read from.
    const std::string& file() const { return file_; }
    std::size_t size() const { return sprites_.size(); }
    std::shared_ptr<Sprite> at(std::size_t index) {
        return std::shared_ptr<Sprite>(shared_from_this(), &sprites_.at(index));
    }
    // Null when the sheet has no sprite of that name.
    std::shared_ptr<Sprite> Find(const std::string& name);

private:
    std::string path_, file_;
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace engine
