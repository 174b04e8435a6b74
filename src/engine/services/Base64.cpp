/*
 * Turns bytes into Base64 text, three bytes to four characters, padding a short last group with
 * '='. Empty input gives an empty string, and data is then not read.
 */
#include "engine/services/Base64.h"

namespace engine {

std::string Base64Encode(const std::uint8_t* data, std::size_t size) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::size_t left = size - i;
        // Missing bytes count as zero: 0x4D 0x61 gives 0x4D6100, whose six-bit parts 19, 22 and 4
        // write "TWE", then '='.
        const std::uint32_t group = std::uint32_t{data[i]} << 16 |
                                    (left > 1 ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{data[i + 2]} : 0);
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        out += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

}  // namespace engine
