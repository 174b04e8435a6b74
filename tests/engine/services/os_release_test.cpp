/*
 * Checks that the display name is picked out of os-release text, fed from strings so that the
 * host's own file plays no part. A table pairs each input with the expected name, which is empty
 * when the key is absent or has no value.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "engine/services/OsRelease.h"

namespace {

struct OsReleaseCase {
    const char* text;
    const char* pretty;
};
void PrintTo(const OsReleaseCase& c, std::ostream* os) {
    if (!*c.text) *os << "(empty)";
    // Newlines are shown as bars, so a multi-line input stays on one line in the test output.
    for (const char* p = c.text; *p; ++p) *os << (*p == '\n' ? '|' : *p);
}

class OsReleaseTable : public testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsReleaseTable, ReadsPrettyName) {
    std::istringstream in(GetParam().text);
    EXPECT_EQ(engine::PrettyNameFromOsRelease(in), GetParam().pretty);
}

// Quotes are stripped and backslash escapes resolved inside them, trailing blanks and a carriage
// return are dropped, and a missing end quote is tolerated. PRETTY_NAMES guards against matching
// by prefix.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsReleaseTable,
    testing::Values(
        OsReleaseCase{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                      "Debian GNU/Linux 12 (bookworm)"},
        OsReleaseCase{"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        OsReleaseCase{"PRETTY_NAME=Unquoted  \r\n", "Unquoted"},
        OsReleaseCase{"PRETTY_NAME=\"Say \\\"hi\\\" \\\\o/\"\n", "Say \"hi\" \\o/"},
        OsReleaseCase{"# PRETTY_NAME=\"commented\"\nID=debian\n", ""},
        OsReleaseCase{"PRETTY_NAMES=\"other key\"\n", ""},
        OsReleaseCase{"PRETTY_NAME=\"unterminated\n", "unterminated"},
        OsReleaseCase{"PRETTY_NAME=\n", ""},
        OsReleaseCase{"", ""}));

}  // namespace
