// Atlases from a fuzzer, beside every sheet picture the build made (and its cuts): the sheet
// loaded and each sprite decoded as the renderer does at its first draw.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::Scratch() / "assets" / "Resources" / "Fuzz";
    static engine::testing::Driver& game = [&]() -> engine::testing::Driver& {
        // Every picture and its cuts by its own name, so a shipped atlas finds its image.
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(fuzz::BuiltAssets()))
            if (entry.path().extension() == ".png" || entry.path().extension() == ".cuts")
                std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        return fuzz::Game(folder.parent_path().parent_path());
    }();
    fuzz::Write(folder / "Sheet.atlas.json",
                std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::KeepsTheRule([&] {
        const auto sprites = engine::Sprite::LoadAll("Fuzz/Sheet");
        std::vector<const engine::Texture*> textures;
        for (const auto& sprite : sprites) textures.push_back(sprite->texture().get());
        engine::Texture::DecodeAll(textures);
    });
    game.Step(1);
    return 0;
}
