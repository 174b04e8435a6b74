/*
 * Measures and decodes QOI and PNG files to 8-bit RGBA, and writes QOI. The file name's extension
 * picks the path: ".qoi" goes through checks made here and then qoi_decode, anything else through
 * libspng. Both paths read the size from the header first and compare it with the caller's, when
 * one is given, before decoding pixels. Pixels land either in a malloc'd buffer owned by the
 * returned image or straight in the caller's memory, which for QOI works by steering the library's
 * allocator through two thread-local variables. Failed reads and decodes surface as a ContentError
 * built by Unreadable.
 */
#include "engine/render/ImageFile.h"

#include <spng.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Where qoi_decode's one pixel buffer goes when decoding into a caller's memory.
thread_local std::uint8_t* qoiTarget = nullptr;
thread_local std::size_t qoiTargetSize = 0;

// Hands out the caller's memory once, and only for a request of exactly the expected byte count.
// The exchange clears the target, so a second request of the same size cannot alias it. With no
// target set, as in DecodeQoi and WriteQoi, this is plain malloc.
void* QoiAllocate(std::size_t size) {
    if (qoiTarget && size == qoiTargetSize) return std::exchange(qoiTarget, nullptr);
    return std::malloc(size);
}
}  // namespace
}  // namespace engine

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
// qoi.h picks these macros up when it is included, so they and QoiAllocate have to come before it.
#define QOI_MALLOC(size) engine::QoiAllocate(size)
#define QOI_FREE(p) std::free(p)
#include <qoi.h>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// Larger than any texture a renderer takes; also bounds what a broken header can ask for.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::size_t kQoiHeaderSize = 14;

struct ContextFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using ContextPtr = std::unique_ptr<spng_ctx, ContextFree>;

ContentError Unreadable(const std::filesystem::path& file, const std::string& why) {
    return ContentError(file.string(), "cannot read the image: " + why);
}

// Goes by the name alone and is case-sensitive: ".QOI" is read as PNG.
bool IsQoi(const std::filesystem::path& file) { return file.extension() == ".qoi"; }

// The whole file (or its first `limit` bytes) in one read.
std::vector<char> ReadBytes(const std::filesystem::path& file, std::size_t limit = SIZE_MAX) {
    // Opened at the end so that tellg gives the file's size; a failed tellg returns -1, which the
    // max below turns into 0.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw Unreadable(file, "cannot open the file");
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
    std::vector<char> bytes(std::min(size, limit));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw Unreadable(file, "cannot read the file");
    return bytes;
}

// --- QOI: a 14-byte header ("qoif", width and height big-endian), then the pixels.

ImageSize QoiSize(const std::filesystem::path& file, const std::vector<char>& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < kQoiHeaderSize || std::memcmp(b, "qoif", 4) != 0)
        throw Unreadable(file, "not a QOI file");
    // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more would not
    // fit a signed int. Bytes 00 00 01 00 give 256.
    auto u32 = [&](int at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
               std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    const std::uint32_t w = u32(4), h = u32(8);
    // The upper bound also keeps the casts to int lossless and width * height * 4 within 1 GiB.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        throw Unreadable(file, std::to_string(w) + "x" + std::to_string(h) + " is no size");
    return {static_cast<int>(w), static_cast<int>(h)};
}

// qoi_decode fills whatever its chunks leave uncovered with the last pixel, so a cut cut
// short, or a header claiming more than its data holds, would pass as a picture: walk the
// chunks first and ask for every pixel before the end marker.
void CheckQoiCovers(const std::filesystem::path& file, const std::vector<char>& bytes,
                    ImageSize size) {
    constexpr std::size_t kEndMarkerSize = 8;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // A file too short for header and marker gets an empty range instead of a subtraction that
    // wraps around; the walk then covers nothing and the check after it throws.
    const std::size_t end = bytes.size() >= kQoiHeaderSize + kEndMarkerSize
                                ? bytes.size() - kEndMarkerSize
                                : kQoiHeaderSize;
    const std::uint64_t pixels = static_cast<std::uint64_t>(size.width) * size.height;
    // Per first byte: the bytes its chunk takes and the pixels it covers (tables, not
    // branches: this walks every chunk of every cut the game draws).
    static constexpr auto kChunks = [] {
        struct {
            std::uint8_t bytes[256], pixels[256];
        } t{};
        for (int op = 0; op < 256; ++op) {
            // The top bits 11 mark a run holding its length less one in the low six bits, except
            // 0xfe and 0xff, which are literal RGB and RGBA pixels. So 0xc5 takes one byte and
            // covers 6 pixels, while 0xfe takes 4 bytes and covers one.
            const bool run = (op & 0xc0) == 0xc0 && op < 0xfe;
            t.bytes[op] = op == 0xfe ? 4 : op == 0xff ? 5 : (op & 0xc0) == 0x80 ? 2 : 1;
            t.pixels[op] = static_cast<std::uint8_t>(run ? (op & 0x3f) + 1 : 1);
        }
        return t;
    }();
    std::uint64_t covered = 0;
    std::size_t at = kQoiHeaderSize;
    while (covered < pixels && at < end) {
        const unsigned char op = b[at];
        at += kChunks.bytes[op];
        covered += kChunks.pixels[op];
    }
    // The second test catches a last chunk that starts before the end marker but whose bytes run
    // into it. A final run may cover more pixels than remain; that is accepted.
    if (covered < pixels || at > end)
        throw Unreadable(file, "the QOI data ends before its " + std::to_string(size.width) + "x" +
                                   std::to_string(size.height) + " pixels do");
}

void CheckSize(const std::filesystem::path& file, ImageSize size, ImageSize expected) {
    if (size.width != expected.width || size.height != expected.height)
        throw Unreadable(file, "it is " + std::to_string(size.width) + "x" +
                                   std::to_string(size.height) + ", not " +
                                   std::to_string(expected.width) + "x" +
                                   std::to_string(expected.height));
}

// A null `expected` accepts whatever size the header gives.
DecodedImage DecodeQoi(const std::filesystem::path& file, const ImageSize* expected) {
    const std::vector<char> bytes = ReadBytes(file);
    DecodedImage image{QoiSize(file, bytes)};
    if (expected) CheckSize(file, image.size, *expected);
    CheckQoiCovers(file, bytes, image.size);
    qoi_desc desc{};
    // The 4 asks for RGBA output even when the header declares three channels.
    image.pixels.reset(static_cast<std::uint8_t*>(
        qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &desc, 4)));
    if (!image.pixels) throw Unreadable(file, "broken QOI data");
    return image;
}

// `rgba` must hold expected.width * expected.height * 4 bytes. CheckSize has to pass before the
// target is set, as it is what ties the decoded size to that memory.
void DecodeQoiInto(const std::filesystem::path& file, ImageSize expected, std::uint8_t* rgba) {
    const std::vector<char> bytes = ReadBytes(file);
    const ImageSize size = QoiSize(file, bytes);
    CheckSize(file, size, expected);
    CheckQoiCovers(file, bytes, size);
    qoiTarget = rgba;
    qoiTargetSize = static_cast<std::size_t>(size.width) * size.height * 4;
    qoi_desc desc{};
    void* decoded = qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &desc, 4);
    // qoi_decode can refuse the header before it allocates, leaving the target set; a later decode
    // of the same size on this thread would then write into this caller's memory.
    qoiTarget = nullptr;
    // Success means the very pointer handed in came back. Otherwise it is null, which free
    // ignores, or a separate buffer that must be released.
    if (decoded != rgba) {
        std::free(decoded);
        throw Unreadable(file, "broken QOI data");
    }
}

// --- PNG, through libspng.

void Check(int status, const std::filesystem::path& file) {
    if (status != 0) throw Unreadable(file, spng_strerror(status));
}

ContextPtr NewContext(const std::filesystem::path& file) {
    ContextPtr ctx(spng_ctx_new(0));
    if (!ctx) throw Unreadable(file, "out of memory");
    // With these limits libspng rejects oversized headers itself, so PngSize can cast to int.
    Check(spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide), file);
    return ctx;
}

ImageSize PngSize(spng_ctx* ctx, const std::filesystem::path& file) {
    spng_ihdr ihdr{};
    Check(spng_get_ihdr(ctx, &ihdr), file);
    return {static_cast<int>(ihdr.width), static_cast<int>(ihdr.height)};
}

DecodedImage DecodePng(const std::filesystem::path& file, const ImageSize* expected) {
    // libspng reads from this buffer without copying it, so it is declared before the context and
    // outlives it.
    const std::vector<char> bytes = ReadBytes(file);
    const ContextPtr ctx = NewContext(file);
    Check(spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()), file);
    DecodedImage image{PngSize(ctx.get(), file)};
    if (expected) CheckSize(file, image.size, *expected);
    std::size_t length = 0;
    Check(spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &length), file);
    image.pixels.reset(static_cast<std::uint8_t*>(std::malloc(length)));
    if (!image.pixels) throw Unreadable(file, "out of memory");
    // SPNG_DECODE_TRNS applies a tRNS chunk's transparency to the alpha channel.
    Check(
        spng_decode_image(ctx.get(), image.pixels.get(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS),
        file);
    return image;
}

// `rgba` has the same size requirement as in DecodeQoiInto. A decode that fails midway may leave
// it partly written.
void DecodePngInto(const std::filesystem::path& file, ImageSize expected, std::uint8_t* rgba) {
    const std::vector<char> bytes = ReadBytes(file);
    const ContextPtr ctx = NewContext(file);
    Check(spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()), file);
    const ImageSize size = PngSize(ctx.get(), file);
    CheckSize(file, size, expected);
    const std::size_t length = static_cast<std::size_t>(size.width) * size.height * 4;
    Check(spng_decode_image(ctx.get(), rgba, length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), file);
}

}  // namespace

ImageSize ReadImageSize(const std::filesystem::path& file) {
    // The header alone is enough here, so a file cut short after it still reports its size; only
    // decoding notices the missing pixels.
    if (IsQoi(file)) return QoiSize(file, ReadBytes(file, kQoiHeaderSize));
    // Declared before the context, so the file closes only after the context reading from it is
    // freed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) throw Unreadable(file, "cannot open the file");
    const ContextPtr ctx = NewContext(file);
    Check(spng_set_png_file(ctx.get(), in.get()), file);
    return PngSize(ctx.get(), file);
}

DecodedImage DecodeImage(const std::filesystem::path& file) {
    return IsQoi(file) ? DecodeQoi(file, nullptr) : DecodePng(file, nullptr);
}

DecodedImage DecodeImage(const std::filesystem::path& file, ImageSize size) {
    return IsQoi(file) ? DecodeQoi(file, &size) : DecodePng(file, &size);
}

void DecodeImageInto(const std::filesystem::path& file, ImageSize size, std::uint8_t* rgba) {
    if (IsQoi(file))
        DecodeQoiInto(file, size, rgba);
    else
        DecodePngInto(file, size, rgba);
}

// `rgba` holds width * height * 4 bytes, rows without padding. An existing file is truncated
// before the new data is written, so a failed write does not keep the old picture.
void WriteQoi(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba) {
    const qoi_desc desc{static_cast<unsigned>(width), static_cast<unsigned>(height), 4, QOI_SRGB};
    int length = 0;
    std::unique_ptr<void, void (*)(void*)> encoded(qoi_encode(rgba, &desc, &length), std::free);
    if (!encoded) throw std::runtime_error(file.string() + ": cannot encode the QOI");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(encoded.get()), length);
    // Flushing here brings out errors still held back by buffering, which the stream's destructor
    // would swallow. A failed open ends up here too, as the stream stays in its failed state.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace engine
