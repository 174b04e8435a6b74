// Addresses in a page are read by the browser's own URL parser, the one its frames obey.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/services/WebOrigin.h"

namespace {

// clang-format off
// "scheme host port" of an absolute address with a host and no user-info, or nothing; the
// port is -1 where the address gives none. No backslashes in it: the macro makes the code a C
// string, where they would be escapes (a regular expression's "\[" came out as "[").
EM_JS(char*, PageOriginOf, (const char* address), {
    let url;
    try { url = new URL(UTF8ToString(address)); } catch (e) { return 0; }
    if (!url.hostname || url.username || url.password) return 0;
    let host = url.hostname.toLowerCase();
    if (host.startsWith("[")) host = host.slice(1, -1);
    const text = url.protocol.slice(0, -1).toLowerCase() + " " + host + " " +
                 (url.port ? url.port : "-1");
    const length = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(length);
    stringToUTF8(text, buffer, length);
    return buffer;
});
// clang-format on

}  // namespace

namespace engine::detail {

std::optional<WebOrigin> ParseOrigin(const std::string& address) {
    const std::unique_ptr<char, decltype(&std::free)> read(PageOriginOf(address.c_str()),
                                                           std::free);
    if (!read) return std::nullopt;
    WebOrigin origin;
    std::istringstream(read.get()) >> origin.scheme >> origin.host >> origin.port;
    return origin;
}

}  // namespace engine::detail
