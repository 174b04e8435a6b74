#include "art/PictureCutter.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureCuts.h"

namespace art {

namespace fs = std::filesystem;

engine::Bitmap Resampled(const engine::Bitmap& pixels, const SDL_Rect& part, int width,
                         int height) {
    engine::Bitmap out(width, height);
    // Points at the part's top left pixel, at four bytes a pixel. Its rows lie a whole picture
    // width apart, so both ways below step by pixels.width * 4.
    const std::uint8_t* first =
        pixels.pixels.data() + (std::ptrdiff_t(part.y) * pixels.width + part.x) * 4;
    if (width == part.w && height == part.h) {
        for (int y = 0; y < height; ++y)
            std::copy_n(first + std::ptrdiff_t(y) * pixels.width * 4, width * 4,
                        out.pixels.begin() + std::ptrdiff_t(y) * width * 4);
        return out;
    }
    // The box filter averages by area; colours are averaged as stored, as the renderer blends
    // them, so an outline keeps the weight it has at full size.
    if (!stbir_resize_uint8_generic(first, part.w, part.h, pixels.width * 4, out.pixels.data(),
                                    width, height, width * 4, 4, 3, 0, STBIR_EDGE_CLAMP,
                                    STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr))
        throw std::runtime_error("cannot resample a picture");
    return out;
}

void WriteCuts(const engine::Bitmap& pixels, const std::vector<SDL_Rect>& rects,
               const fs::path& image) {
    fs::remove_all(engine::CutFile(image, 0, engine::kFullLevel).parent_path().parent_path());
    for (const engine::PictureLevel level : engine::kPictureLevels) {
        fs::create_directories(engine::CutFile(image, 0, level).parent_path());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const SDL_Rect& r = rects[i];
            const engine::Bitmap cut = Resampled(pixels, r, level.Side(r.w), level.Side(r.h));
            cut.SaveQOI(engine::CutFile(image, static_cast<int>(i), level));
        }
    }
    // Last, so cuts left half written by a stopped build are never taken for current.
    engine::WriteCutStamp(image);
}

}  // namespace art
