/*
 * Checks Base64Encode against known input and output pairs, including padded groups, high bytes
 * and zero bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Base64.h"

namespace {

std::string Encoded(const std::string& text) {
    return engine::Base64Encode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// RFC 4648's test vectors: every length of the last group, padding included.
TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Encoded(text), expected) << text;
}

TEST(Base64, UsesTheWholeAlphabetForHighBytes) {
    // The bits 11111011 11111111 10111111 regroup by six into 62, 63, 62, 63, the alphabet's last
    // two characters in turn.
    EXPECT_EQ(Encoded("\xfb\xff\xbf"), "+/+/");
    // The explicit length matters: built from the literal alone, the string would end at its first
    // zero byte.
    EXPECT_EQ(Encoded(std::string("\0\0\0", 3)), "AAAA");
}

}  // namespace
