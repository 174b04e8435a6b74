// Picture files from a fuzzer (QOI by its magic, PNG otherwise), decoded as the renderer
// does: the size from the header, then the pixels at that size, into a buffer of its own and
// into a texture's memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    const bool qoi = size >= 4 && std::memcmp(data, "qoif", 4) == 0;
    const auto file = fuzz::Scratch() / (qoi ? "picture.qoi" : "picture.png");
    fuzz::Write(file, std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::KeepsTheRule([&] {
        const engine::ImageSize header = engine::ReadImageSize(file);
        const engine::DecodedImage image = engine::DecodeImage(file, header);
        std::vector<std::uint8_t> texture(static_cast<std::size_t>(header.width) * header.height *
                                          4);
        engine::DecodeImageInto(file, header, texture.data());
        if (std::memcmp(texture.data(), image.pixels.get(), texture.size()) != 0) std::abort();
    });
    return 0;
}
