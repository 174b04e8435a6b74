// The page address and the support address, with hostile values.
#include <gtest/gtest.h>

#include "launcher/KelvanoAddress.h"
#include "launcher/KelvanoStarter.h"
#include "launcher/KelvanoTypes.h"

namespace {

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores only. The query lists pid, token, account number, options and
// language in that order.
struct PageCase {
    const char* name;
    PortalPageQuery query;
    std::string expected;
};

class PageAddressTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageAddressTest, EncodesEveryValue) {
    EXPECT_EQ(BuildPortalPageAddress("https://portal.example", GetParam().query),
              GetParam().expected);
}

const std::string kBase = "https://portal.example/sdk3/index?";

// Clearing the two lowest option bits lowers opt by 3, from 2147483639 to 2147483636, and turns
// ort to 0. opt is 4 both for the suffix flag alone and for no options at all. Values are
// percent-encoded byte by byte: the token "a&ano=1#x" becomes "a%26ano%3D1%23x" and so stays one
// value, each Korean syllable gives three escapes because it takes three bytes in UTF-8, and a
// space is %20, never "+".
INSTANTIATE_TEST_SUITE_P(
    Table, PageAddressTest,
    ::testing::Values(
        PageCase{
            "default_starter",
            {"icecream", "-", "-", Kelvano_Option::FULL_OPTION, 23},
            kBase + "pid=icecream&tok=-&ano=-&plf=1&opt=2147483639&language=23&browser=1&ort=1"},
        PageCase{"no_chat_no_landscape",
                 {"p", "-", "-", Kelvano_Option::FULL_OPTION & ~3, 10},
                 kBase + "pid=p&tok=-&ano=-&plf=1&opt=2147483636&language=10&browser=1&ort=0"},
        PageCase{"suffix_bit_cleared_prefix_set",
                 {"p", "-", "-", Kelvano_Option::BROWSER_TYPE_SUFFIX, 10},
                 kBase + "pid=p&tok=-&ano=-&plf=1&opt=4&language=10&browser=1&ort=0"},
        PageCase{"token_cannot_add_parameters",
                 {"p", "a&ano=1#x", "5", 0, 10},
                 kBase + "pid=p&tok=a%26ano%3D1%23x&ano=5&plf=1&opt=4&language=10&browser=1&ort=0"},
        PageCase{"pid_with_spaces_slashes_and_unicode",
                 {"아이스 /?", "-", "-", 0, 10},
                 kBase + "pid=%EC%95%84%EC%9D%B4%EC%8A%A4%20%2F%3F&tok=-&ano=-&plf=1&opt=4&"
                         "language=10&browser=1&ort=0"},
        PageCase{"quotes_and_script",
                 {"p", "'\"><script>", "+%", 0, 10},
                 kBase + "pid=p&tok=%27%22%3E%3Cscript%3E&ano=%2B%25&plf=1&opt=4&language=10&"
                         "browser=1&ort=0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct QueryCase {
    const char* name;
    std::string base;
    // A vector and not a map, because the pairs must appear in the address in the order given; a
    // map would sort them by key.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string expected;
};

class AppendQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(AppendQueryTest, AddsPairsInOrder) {
    EXPECT_EQ(AppendQuery(GetParam().base, GetParam().pairs), GetParam().expected);
}

// The separator depends on what the base already has. Without a query a "?" is added, after an
// existing query an "&", and after a bare "?" nothing. A fragment is lifted over the new pairs, so
// "cs#top" becomes "cs?a=1#top"; behind the "#" they would never be sent to the server. An empty
// value keeps its key, as in "cver=", and a line break inside a value becomes %0D%0A.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendQueryTest,
    ::testing::Values(
        QueryCase{"plain",
                  "https://h.example/cs",
                  {{"device", "Pixel 7"}, {"cver", ""}},
                  "https://h.example/cs?device=Pixel%207&cver="},
        QueryCase{"keeps_an_existing_query",
                  "https://h.example/cs?lang=ko",
                  {{"a", "1"}},
                  "https://h.example/cs?lang=ko&a=1"},
        QueryCase{
            "empty_query_mark", "https://h.example/cs?", {{"a", "1"}}, "https://h.example/cs?a=1"},
        QueryCase{"fragment_stays_last",
                  "https://h.example/cs#top",
                  {{"a", "1"}},
                  "https://h.example/cs?a=1#top"},
        QueryCase{"hostile_value",
                  "https://h.example/cs",
                  {{"uno", "1&pid=evil#frag"}, {"osver", "Linux\r\n6.1"}},
                  "https://h.example/cs?uno=1%26pid%3Devil%23frag&osver=Linux%0D%0A6.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A starter as constructed has its switches on and yields the full set. Chat and custom overlay
// chat are turned off together, so this fixes the pair of bits 1 and 16 but not which switch owns
// which.
TEST(StarterOptions, DropTheBitsOfTheSwitchesTurnedOff) {
    KelvanoStarter starter;
    EXPECT_EQ(starter.OptionBits(), Kelvano_Option::FULL_OPTION);
    starter.UseChat = false;
    starter.UseCustomOverlayChat = false;
    EXPECT_EQ(starter.OptionBits(), Kelvano_Option::FULL_OPTION & ~(1 | 16));
}

}  // namespace
