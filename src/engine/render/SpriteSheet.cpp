/*
 * Turns a resource path into a cached set of named sprites, from a JSON atlas if there is one,
 * else from a lone picture taken whole. Load picks the source and hands the finished list to the
 * constructor, which indexes it by name for Find. Reading an atlas checks each entry before
 * building from it, and the first problem throws, so no half-read sheet comes out. Pixels are not
 * decoded here: textures get a picture file, an area and an index, and decode when drawn. Load
 * needs a current Runtime, whose render system holds the cache and serves the textures.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/JsonNumbers.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/PictureCuts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ResourcePath.h"
#include "engine/render/Texture.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr float kDefaultPixelsPerUnit = 100;

// Reads `<sheet>.atlas.json`; every problem names the file and the sprite.
std::vector<Sprite> ReadAtlas(const std::string& sheetPath, const std::filesystem::path& file) {
    const json atlas = ReadContentFile(file);
    // Builds the error and leaves the throw to the caller; it captures by reference, so it is
    // usable only within this call.
    auto fail = [&](const std::string& problem) -> ContentError {
        return ContentError(file.string(), problem);
    };
    if (!atlas.is_object()) throw fail("expected an object with \"image\" and \"sprites\"");

    const auto image = atlas.find("image");
    if (image == atlas.end() || !image->is_string()) throw fail("\"image\" must name a PNG file");
    const std::filesystem::path imageName = image->get<std::string>();
    // The extension is compared exactly, so "purse.PNG" is refused. The name is checked by itself,
    // before the sheet's folder is put in front of it.
    if (imageName.extension() != ".png" || !StaysInside(imageName))
        throw fail("\"image\" must be a .png file beside the atlas, got " + image->dump());
    // The image name is relative to the atlas: sheet "Image/Shop/purse" with image "purse.png"
    // gives "Resources/Image/Shop/purse.png".
    const auto folder = std::filesystem::path(sheetPath).parent_path();
    std::shared_ptr<const PictureFile> picture;
    try {
        // Gets only the size, from the PNG's header or, without a PNG, from the stamp of its cuts.
        // The sprites' textures all share this one object.
        picture = PictureFile::Find("Resources/" + (folder / imageName).generic_string());
    } catch (const ContentError& e) {
        // Thrown again under the atlas's name, so the message leads to the file that holds the bad
        // reference.
        throw fail("\"image\": " + std::string(e.what()));
    }
    const ImageSize imageSize = picture->size;
    RenderSystem& render = Runtime::Current().render();

    const auto ppu = atlas.find("pixelsPerUnit");
    if (ppu == atlas.end() || !IsFloat(*ppu) || ppu->get<float>() <= 0)
        throw fail("\"pixelsPerUnit\" must be a positive number");
    const float pixelsPerUnit = ppu->get<float>();

    const auto list = atlas.find("sprites");
    if (list == atlas.end() || !list->is_array() || list->empty())
        throw fail("\"sprites\" must be a non-empty array");

    std::vector<Sprite> sprites;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& s = (*list)[i];
        std::string where = "sprite " + std::to_string(i);
        if (!s.is_object()) throw fail(where + ": expected an object");
        const auto name = s.find("name");
        if (name == s.end() || !name->is_string() || name->get<std::string>().empty())
            throw fail(where + ": \"name\" must be a non-empty string");
        where += " ('" + name->get<std::string>() + "')";
        // Names must be unique: the sheet's index keeps one entry per name, and a texture's path
        // is told apart from its siblings' by the name alone.
        for (const auto& sprite : sprites)
            if (sprite.name() == name->get<std::string>())
                throw fail(where + ": the name is used twice");

        const auto rect = s.find("rect");
        if (rect == s.end() || !rect->is_array() || rect->size() != 4 ||
            !std::all_of(rect->begin(), rect->end(), [](const json& v) { return IsInt(v); }))
            throw fail(where + ": \"rect\" must be [x, y, width, height] in whole pixels");
        // Touching the edge is allowed: in an image 64 wide, x 48 with width 16 ends at 64 and
        // passes, while x 49 ends at 65 and is refused.
        const SDL_Rect r{(*rect)[0].get<int>(), (*rect)[1].get<int>(), (*rect)[2].get<int>(),
                         (*rect)[3].get<int>()};
        // In 64 bits: a corner near the int limit must not wrap round into the picture.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 ||
            std::int64_t{r.x} + r.w > imageSize.width || std::int64_t{r.y} + r.h > imageSize.height)
            throw fail(where + ": rect " + rect->dump() + " is not inside the " +
                       std::to_string(imageSize.width) + "x" + std::to_string(imageSize.height) +
                       " image");

        const auto pivot = s.find("pivot");
        if (pivot == s.end() || !pivot->is_array() || pivot->size() != 2 || !IsFloat((*pivot)[0]) ||
            !IsFloat((*pivot)[1]))
            throw fail(where + ": \"pivot\" must be [x, y], normalised from the bottom left");

        // Gives, say, "Image/Shop/purse#purse_0". The texture's index is the sprite's position in
        // the atlas and selects its cut file, so entries cannot be reordered without making the
        // cuts again.
        std::string path = sheetPath + "#" + name->get<std::string>();
        // Each sprite is a picture of its own: a scene decodes only the sprites it draws.
        auto texture =
            std::make_shared<Texture>(path, picture, r, static_cast<int>(sprites.size()), render);
        // The rect stays in sheet pixels, like the texture's area; Texture::Source subtracts the
        // area's corner when it maps one to the other.
        sprites.emplace_back(std::move(path), name->get<std::string>(), std::move(texture), r,
                             Vec2{(*pivot)[0].get<float>(), (*pivot)[1].get<float>()},
                             pixelsPerUnit);
    }
    return sprites;
}

// A PNG without an atlas: one sprite of the whole image.
std::vector<Sprite> WholeImage(const std::string& sheetPath) {
    // This texture comes from the texture cache under the same path, so it may be shared with
    // other users of the picture.
    auto texture = Texture::Load(sheetPath);
    const SDL_Rect all{0, 0, texture->width(), texture->height()};
    std::vector<Sprite> sprites;
    sprites.emplace_back(sheetPath, std::filesystem::path(sheetPath).filename().string(), texture,
                         all, Vec2{0.5f, 0.5f}, kDefaultPixelsPerUnit);
    return sprites;
}

}  // namespace

SpriteSheet::SpriteSheet(std::string path, std::string file, std::vector<Sprite> sprites)
    : path_(std::move(path)), file_(std::move(file)), sprites_(std::move(sprites)) {
    // Positions are stored, not pointers. On a repeated name emplace keeps the first.
    for (std::size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i].name(), i);
}

// A hit goes through at(), which needs the sheet to be owned by a shared_ptr already, as Load
// arranges.
std::shared_ptr<Sprite> SpriteSheet::Find(const std::string& name) {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : at(it->second);
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::string& path) {
    return Runtime::Current().render().sheets().Get(path, [&] {
        const std::string atlasName = "Resources/" + path + ".atlas.json";
        const std::string imageName = "Resources/" + path + ".png";
        if (!StaysInside(atlasName)) throw ContentError(atlasName, "not a path inside the assets");
        const Resources& resources = Resources::Current();
        // The atlas is looked for first because a sheet usually has a PNG of the same name too,
        // which would otherwise load as one big sprite.
        if (const auto atlas = resources.Find(atlasName); !atlas.empty())
            return std::make_shared<SpriteSheet>(path, atlas.string(), ReadAtlas(path, atlas));
        if (const auto image = resources.Find(imageName); !image.empty())
            return std::make_shared<SpriteSheet>(path, image.string(), WholeImage(path));
        // Installed, a lone picture is its cuts alone.
        if (!resources.Find(CutStampFile(imageName)).empty())
            return std::make_shared<SpriteSheet>(path, imageName, WholeImage(path));
        throw ContentError(atlasName, "no such sprite sheet (nor an image " + imageName + ")");
    });
}

}  // namespace engine
