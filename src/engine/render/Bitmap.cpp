/*
 * Encodes RGBA pixels as a PNG in memory through libspng and writes them to disk; the QOI form is
 * handed to WriteQoi. SavePNG relies on EncodePNG for the bytes and puts the file's name in front
 * of the error that raises.
 */
#include "engine/render/Bitmap.h"

#include <spng.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine {

void Bitmap::SavePNG(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> png;
    try {
        // Encoding comes before the file is opened for truncation, so a failed encode leaves an
        // existing file as it was.
        png = EncodePNG();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": cannot write the PNG: " + e.what());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Written bytes may still sit in the stream's buffer, so flushing is what brings a full disk
    // to light here.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write the PNG");
}

void Bitmap::SaveQOI(const std::filesystem::path& file) const {
    WriteQoi(file, width, height, pixels.data());
}

std::vector<std::uint8_t> Bitmap::EncodePNG() const {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                       spng_ctx_free);
    if (!ctx) throw std::runtime_error("cannot encode the PNG: out of memory");
    auto check = [](int status) {
        if (status != 0)
            throw std::runtime_error(std::string("cannot encode the PNG: ") +
                                     spng_strerror(status));
    };
    check(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1));
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    check(spng_set_ihdr(ctx.get(), &ihdr));
    check(spng_encode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG,
                            SPNG_ENCODE_FINALIZE));
    std::size_t size = 0;
    int error = 0;
    // libspng hands ownership of this buffer to the caller, who must release it with free; the
    // context does not.
    std::unique_ptr<void, void (*)(void*)> buffer(spng_get_png_buffer(ctx.get(), &size, &error),
                                                  std::free);
    check(error);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return {bytes, bytes + size};
}

}  // namespace engine
