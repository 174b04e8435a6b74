/*
 * Checks a JSON reader that also accepts unquoted property names, together with its writer and its
 * error reports. Valid inputs are paired with strict JSON that nlohmann parses as the reference,
 * and the same table feeds the round trip through the writer. Malformed inputs are paired with the
 * exact line and column of the error and a part of its message. The file tests write into a
 * temporary folder and check that errors carry the file's path.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/LenientJson.h"

using engine::JsonError;
using engine::LenientJson;
using nlohmann::json;

namespace {

// Builds the very deep inputs: 100000 copies of a three-character piece make 300000 characters.
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct Equivalent {
    std::string lenient;
    std::string standard;  // the same document in strict JSON, read by nlohmann as the oracle
};

// Unquoted names may start with a digit or spell a keyword, as 2x, 10 and true do. The last row
// nests exactly to the permitted depth, and a leading UTF-8 byte order mark is skipped. Integers
// one step outside the 64-bit ranges are still valid and become doubles.
const Equivalent kValid[] = {
    {R"({name:"Mint",price:3,list:[{a:1}]})", R"({"name":"Mint","price":3,"list":[{"a":1}]})"},
    {R"({a:[1,2],b:{c:"x"}})", R"({"a":[1,2],"b":{"c":"x"}})"},
    {R"({"quoted":1,bare:2})", R"({"quoted":1,"bare":2})"},
    {R"({_id:1,$ref:2,a1:3,2x:4,10:5,true:6,null:7})",
     R"({"_id":1,"$ref":2,"a1":3,"2x":4,"10":5,"true":6,"null":7})"},
    {"{\n\tname : \"Mint\" ,\r\n  tags: [ \"cold\" , \"sweet\" ]\n}\n",
     R"({"name":"Mint","tags":["cold","sweet"]})"},
    {"{}", "{}"},
    {"[ ]", "[]"},
    {"{a:{},b:[],c:[{}]}", R"({"a":{},"b":[],"c":[{}]})"},
    {R"("just text")", R"("just text")"},
    {"true", "true"},
    {" null ", "null"},
    {R"({s:"\"\\\/\b\f\n\r\t"})", R"({"s":"\"\\\/\b\f\n\r\t"})"},
    {R"(["\u00e9\u4E2D","\ud83c\udf66","a\u0000b"])",
     R"(["\u00e9\u4E2D","\ud83c\udf66","a\u0000b"])"},
    {R"({flavour:"딸기 🍦"})", R"({"flavour":"딸기 🍦"})"},
    {R"({"딸기":1})", R"({"딸기":1})"},
    {"[0,-0,12,-12,1.5,-1.5e3,1E+2,2e-2,0.1,5e-324]",
     "[0,-0,12,-12,1.5,-1.5e3,1E+2,2e-2,0.1,5e-324]"},
    {"[18446744073709551615,-9223372036854775808,18446744073709551616,-9223372036854775809]",
     "[18446744073709551615,-9223372036854775808,18446744073709551616,-9223372036854775809]"},
    {"\xEF\xBB\xBF{a:1}", R"({"a":1})"},
    {std::string(LenientJson::kMaxDepth, '[') + std::string(LenientJson::kMaxDepth, ']'),
     std::string(LenientJson::kMaxDepth, '[') + std::string(LenientJson::kMaxDepth, ']')},
};

TEST(LenientJson, ReadsWhatStrictJsonWouldWithNamesQuoted) {
    for (const auto& [lenient, standard] : kValid) {
        SCOPED_TRACE(lenient);
        EXPECT_EQ(LenientJson::Parse(lenient), json::parse(standard));
    }
}

// Types are checked separately because nlohmann's equality compares numbers across types: 3 equals
// 3.0, so the table comparison above would not notice an integer read as a double.
TEST(LenientJson, KeepsIntegersExactAndOtherNumbersDouble) {
    const struct {
        const char* text;
        json::value_t type;
    } cases[] = {
        {"3", json::value_t::number_unsigned},
        {"18446744073709551615", json::value_t::number_unsigned},
        {"-3", json::value_t::number_integer},
        {"-9223372036854775808", json::value_t::number_integer},
        {"3.0", json::value_t::number_float},
        {"3e0", json::value_t::number_float},
        {"18446744073709551616", json::value_t::number_float},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LenientJson::Parse(c.text).type(), c.type);
    }
    // The type alone would not show lost digits. Passing through a double would round this value
    // up to 2^64.
    EXPECT_EQ(LenientJson::Parse("18446744073709551615").get<std::uint64_t>(), UINT64_MAX);
    EXPECT_EQ(LenientJson::Parse("-9223372036854775808").get<std::int64_t>(), INT64_MIN);
}

TEST(LenientJson, WritesCompactStandardJsonThatReadsBackEqual) {
    // The input has b before a, but nlohmann's default object keeps its keys sorted, so a is
    // written first.
    EXPECT_EQ(LenientJson::Write(LenientJson::Parse(R"({ b : { c : "x" }, a : [ 1, 2.5 ] })")),
              R"({"a":[1,2.5],"b":{"c":"x"}})");
    // Text outside ASCII is written as plain UTF-8, while the newline must be escaped.
    EXPECT_EQ(LenientJson::Write(json("딸기\n")), "\"딸기\\n\"");
    for (const auto& [lenient, standard] : kValid) {
        SCOPED_TRACE(lenient);
        json value = LenientJson::Parse(lenient);
        std::string written = LenientJson::Write(value);
        // The strict parser proves that the output is standard JSON; the lenient one proves that
        // the engine can read back what it wrote.
        EXPECT_EQ(json::parse(written), value);
        EXPECT_EQ(LenientJson::Parse(written), value);
    }
}

// Lines and columns count from 1. The message is a part of the expected text, not the whole of it.
struct Malformed {
    std::string text;
    int line;
    int column;
    std::string message;
};

// Each position is where the mistake begins, not where the parser gave up. A trailing comma is
// reported at the comma, an unterminated string at its opening quote, a bad escape at its
// backslash and a repeated name at its second use. Columns count characters, not bytes: after the
// two-syllable Korean name, price is at column 14, though its byte position is 18. A carriage
// return with a line feed is one line break. With a limit of 512, the first bracket too deep is at
// column 513, and for repeated "{a:" at 3 * 512 + 1 = 1537.
const Malformed kMalformed[] = {
    {"", 1, 1, "unexpected end of input"},
    {"  \n ", 2, 2, "unexpected end of input"},
    {"{a:1", 1, 5, "unexpected end of input"},
    {"{a:", 1, 4, "unexpected end of input"},
    {"{a 1}", 1, 4, "expected ':' after property name"},
    {"{a:1 b:2}", 1, 6, "expected ',' or '}'"},
    {"[1 2]", 1, 4, "expected ',' or ']'"},
    {"{a:1,}", 1, 5, "trailing comma"},
    {"[1,\n]", 1, 3, "trailing comma"},
    {"{,}", 1, 2, "expected property name"},
    {"{'a':1}", 1, 2, "expected property name"},
    {"{a-b:1}", 1, 3, "expected ':' after property name"},
    {"{a:1,a:2}", 1, 6, "duplicate property 'a'"},
    {R"({"a":1,a:2})", 1, 8, "duplicate property 'a'"},
    {"{o:{a:1},p:{a:1,b:{},b:2}}", 1, 22, "duplicate property 'b'"},
    {"{name:Mint}", 1, 7, "unquoted text 'Mint'"},
    {"[tru]", 1, 2, "unquoted text 'tru'"},
    {"[NaN]", 1, 2, "unquoted text 'NaN'"},
    {"// note\n{}", 1, 1, "expected a value"},
    {"[.5]", 1, 2, "expected a value"},
    {"{a:1} x", 1, 7, "unexpected text after the value"},
    {"{a:\"Mint}", 1, 4, "unterminated string"},
    {"{a:\"Mint\n}", 1, 4, "unterminated string"},
    {"\"ab\\", 1, 1, "unterminated string"},
    {"\"a\x01\"", 1, 3, "control character in string"},
    {"\"a\tb\"", 1, 3, "control character in string"},
    {R"("a\qb")", 1, 3, "invalid escape"},
    {R"("\u12")", 1, 2, "four hex digits"},
    {R"("\u12g4")", 1, 2, "four hex digits"},
    {R"("\ud800")", 1, 2, "unpaired surrogate"},
    {R"("\udc00")", 1, 2, "unpaired surrogate"},
    {R"("x\ud800\u0041")", 1, 3, "unpaired surrogate"},
    {R"("\ud800\u00")", 1, 8, "four hex digits"},
    {"\"\xC3(\"", 1, 2, "invalid UTF-8"},
    {"\"\xC0\xAF\"", 1, 2, "invalid UTF-8"},
    {"\"\xED\xA0\x80\"", 1, 2, "invalid UTF-8"},
    {"\"\xF4\x90\x80\x80\"", 1, 2, "invalid UTF-8"},
    {"\"\x80\"", 1, 2, "invalid UTF-8"},
    {"\"\xE4\xB8\"", 1, 2, "invalid UTF-8"},
    {"[01]", 1, 2, "numbers cannot start with a zero"},
    {"[-01]", 1, 2, "numbers cannot start with a zero"},
    {"-", 1, 2, "unexpected end of input"},
    {"[-a]", 1, 3, "expected a digit after '-'"},
    {"[+1]", 1, 2, "expected a value"},
    {"[1.]", 1, 4, "expected a digit after '.'"},
    {"[1e]", 1, 4, "expected a digit in the exponent"},
    {"[1e+]", 1, 5, "expected a digit in the exponent"},
    {"[1,1e999]", 1, 4, "number out of range"},
    {"{\n  name: \"Mint\",\n  price 3\n}", 3, 9, "expected ':' after property name"},
    {"{\r\n a:1\r\n b:2}", 3, 2, "expected ',' or '}'"},
    {"{\n  name: \"딸기\" price:3}", 2, 14, "expected ',' or '}'"},
    {std::string(LenientJson::kMaxDepth + 1, '['), 1, LenientJson::kMaxDepth + 1,
     "nested deeper than 512 levels"},
    {Repeat("{a:", 100000), 1, 3 * LenientJson::kMaxDepth + 1, "nested deeper"},
    {std::string(100000, '['), 1, LenientJson::kMaxDepth + 1, "nested deeper"},
};

TEST(LenientJson, PointsAtTheOffendingCharacter) {
    for (const auto& bad : kMalformed) {
        // Some inputs run to hundreds of thousands of characters, so the trace shows just the
        // start.
        SCOPED_TRACE(bad.text.substr(0, 40));
        try {
            LenientJson::Parse(bad.text, "scene.json");
            // Records the failure without leaving the loop, so the remaining rows are still tried.
            // An exception of another type would end the test.
            ADD_FAILURE() << "parsed without error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.source(), "scene.json");
            EXPECT_EQ(e.line(), bad.line);
            EXPECT_EQ(e.column(), bad.column);
            EXPECT_NE(e.message().find(bad.message), std::string::npos) << e.message();
        }
    }
}

TEST(LenientJson, ErrorTextNamesSourceLineAndColumn) {
    try {
        // The second a stands behind two spaces on the third line, hence 3:3 in the text.
        LenientJson::Parse("{\n  a:1,\n  a:2\n}", "Stage1.scene.json");
        FAIL() << "parsed without error";
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), "Stage1.scene.json:3:3: duplicate property 'a'");
    }
}

class LenientJsonFile : public ::testing::Test {
protected:
    // Must be declared before dir_, which is initialised from it.
    TempDir tmp_;
    const std::filesystem::path& dir_ = tmp_.path();

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = dir_ / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything parses it. Binary mode keeps line endings as given, and with them the expected
        // positions.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Hands the caught error back by value so that a test can examine it. If parsing succeeds, the
    // test is already marked as failed and the empty error just satisfies the return type.
    static JsonError ErrorOf(const std::filesystem::path& file) {
        try {
            LenientJson::ParseFile(file);
        } catch (const JsonError& e) {
            return e;
        }
        ADD_FAILURE() << file << " parsed without error";
        return JsonError("", 0, 0, "");
    }
};

TEST_F(LenientJsonFile, ReadsAFile) {
    EXPECT_EQ(LenientJson::ParseFile(Write("menu.json", "{name:\"Mint\"}")),
              json({{"name", "Mint"}}));
}

TEST_F(LenientJsonFile, ABrokenFileIsNamedInTheError) {
    std::filesystem::path file = Write("broken.json", "{\n  price:\n}");
    JsonError e = ErrorOf(file);
    EXPECT_EQ(e.source(), file.string());
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(e.column(), 1);
}

TEST_F(LenientJsonFile, AFileThatCannotBeReadIsNamedWithLineZero) {
    // Covers a path that does not exist and one that exists but is a folder.
    for (const std::filesystem::path& file : {dir_ / "missing.json", dir_}) {
        SCOPED_TRACE(file);
        JsonError e = ErrorOf(file);
        EXPECT_EQ(e.source(), file.string());
        EXPECT_EQ(e.line(), 0);
        // A result of 0 from rfind at position 0 means that the text starts with this prefix. No
        // line or column follows the path, as there is no place in the text to point at.
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": cannot ", 0), 0u) << e.what();
    }
}

}  // namespace
