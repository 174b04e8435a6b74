/*
 * Checks which strings engine::IsWebAddress accepts as openable web addresses. A table of
 * addresses and verdicts runs through one parameterized test: the accepted rows are http or https
 * in any letter case with a host after the slashes, and the refused rows cover other schemes,
 * absent hosts, whitespace and control characters. A NUL inside the text has a test of its own,
 * because the table holds C strings, which end at the first NUL.
 */
#include <gtest/gtest.h>

#include "engine/services/WebAddress.h"

namespace {

struct AddressCase {
    const char* address;
    bool openable;
};
// GoogleTest finds this by argument-dependent lookup and names a row by its address instead of
// dumping the struct's bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.address; }

class WebAddressTable : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTable, Decides) {
    EXPECT_EQ(engine::IsWebAddress(GetParam().address), GetParam().openable)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressTable,
    testing::Values(
        AddressCase{"https://example.com", true},
        AddressCase{"http://example.com/path?q=1#top", true},
        AddressCase{"HTTPS://Example.com/", true},
        AddressCase{"hTtP://127.0.0.1:8080/portal/index.html", true},
        AddressCase{"https://user@example.com/", true},
        AddressCase{"http://[::1]:8000/", true},
        AddressCase{"https://example.com/%20encoded", true},
        AddressCase{"https://예시.한국/", true},
        // Other schemes, however harmless they look.
        AddressCase{"file:///etc/passwd", false},
        AddressCase{"javascript:alert(1)", false},
        AddressCase{"mailto:someone@example.com", false},
        AddressCase{"ftp://example.com", false},
        AddressCase{"httpx://example.com", false},
        AddressCase{"market://details?id=x", false},
        AddressCase{"example.com", false},
        AddressCase{"", false},
        AddressCase{"-https://example.com", false},
        AddressCase{"https:example.com", false},
        // No host.
        AddressCase{"https://", false},
        AddressCase{"http:///path", false},
        AddressCase{"https://user@/x", false},
        AddressCase{"https://:443/", false},
        AddressCase{"http://[]/", false},
        AddressCase{"https://?q", false},
        // Whitespace and control characters.
        AddressCase{"https://example.com/a b", false},
        AddressCase{" https://example.com", false},
        AddressCase{"https://example.com\n", false},
        AddressCase{"https://example.com/\t", false},
        AddressCase{"https://exa\x7fmple.com", false},
        AddressCase{"https://example.com/;$(reboot)\x01", false}));

TEST(WebAddress, EmbeddedNulIsRefused) {
    using namespace std::string_view_literals;
    // The sv literal carries its full length, so the NUL and the text after it reach the function.
    // Passed as a const char*, it would end at example.com, which the table accepts.
    EXPECT_FALSE(engine::IsWebAddress("https://example.com\0.evil"sv));
}

}  // namespace
