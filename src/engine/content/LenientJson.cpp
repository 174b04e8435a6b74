/*
 * Parses JSON text with optional bare property names into nlohmann::json values, by recursive
 * descent in one pass. Parse strips a byte order mark and hands the text to Reader, where
 * ReadValue picks a method by the first character, and ReadObject and ReadArray call it again for
 * their contents. They share pos_, a byte offset that only moves forward, and write straight into
 * the slot they are given. Bad text ends the parse with a JsonError thrown by Fail, so no partial
 * value is returned. ParseFile loads the bytes and then goes through Parse.
 */
#include "engine/content/LenientJson.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

// Plain comparisons keep this independent of the locale, and a negative char is valid input, which
// it is not for std::isdigit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '$';
}

// Returns -1 for a non-hex character, the same value ReadHex4 uses for the end of the text, so one
// test there covers both.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Picks the shortest encoding for the code point: 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98
// 80. Surrogates are not checked here; ReadEscape has to reject or combine them first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Recursive descent straight into nlohmann::json. Positions are byte offsets until an error
// needs a line and column, so the common path never counts lines.
class Reader {
public:
    // Both views are borrowed, so the text and the source name must outlive the Reader.
    Reader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    Json ReadDocument() {
        Json root;
        SkipWhitespace();
        // Depth counts the containers already open, so the outermost object or array is level 1.
        ReadValue(root, 0);
        SkipWhitespace();
        if (pos_ < text_.size()) Fail(pos_, "unexpected text after the value");
        return root;
    }

private:
    std::string_view text_;
    std::string_view source_;
    std::size_t pos_ = 0;

    // Rescans the text from the start to turn a byte offset into a line and column, both counted
    // from 1. The offset may equal the text size, since only bytes before it are read.
    [[noreturn]] void Fail(std::size_t at, std::string message) const {
        int line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        int column = 1;
        for (std::size_t i = lineStart; i < at; ++i) {
            // UTF-8 continuation bytes (10xxxxxx) are not counted, so a column is a code point. In
            // ["é" x] the x is at byte offset 6 but in column 6, not 7, because é takes two bytes.
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++column;
        }
        throw JsonError(std::string(source_), line, column, std::move(message));
    }

    // Fails at the current character, or with "unexpected end of input" when there is none.
    [[noreturn]] void FailHere(std::string message) const {
        Fail(pos_, AtEnd() ? "unexpected end of input" : std::move(message));
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtDigit() const { return pos_ < text_.size() && IsDigit(text_[pos_]); }

    bool Consume(char c) {
        if (!At(c)) return false;
        ++pos_;
        return true;
    }

    void SkipWhitespace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++pos_;
        }
    }

    void SkipDigits() {
        while (AtDigit()) ++pos_;
    }

    // A comma directly before the closing bracket is a common slip; name it.
    void ConsumeCommaBefore(char close) {
        // Callers have just consumed the comma, so it sits one byte back; the error points there
        // and not at the bracket. The whitespace skipped next also leaves pos_ on the next name or
        // item, which is why the loops continue without skipping again.
        std::size_t comma = pos_ - 1;
        SkipWhitespace();
        if (At(close)) Fail(comma, "trailing comma");
    }

    // Expects whitespace to be skipped already. Each branch leaves pos_ just after the value.
    void ReadValue(Json& out, int depth) {
        if (AtEnd()) Fail(pos_, "unexpected end of input");
        char c = text_[pos_];
        if (c == '{') return ReadObject(out, depth + 1);
        if (c == '[') return ReadArray(out, depth + 1);
        if (c == '"') {
            // The string is created inside the result first, so ReadString appends to its final
            // storage and nothing is copied afterwards.
            out = Json::string_t();
            return ReadString(out.get_ref<Json::string_t&>());
        }
        // Must come before the IsNameChar test, which also accepts digits and would send numbers
        // to ReadWord.
        if (c == '-' || IsDigit(c)) return ReadNumber(out);
        if (IsNameChar(c)) return ReadWord(out);
        Fail(pos_, "expected a value");
    }

    void CheckDepth(int depth) const {
        if (depth > LenientJson::kMaxDepth) {
            Fail(pos_, "nested deeper than " + std::to_string(LenientJson::kMaxDepth) + " levels");
        }
    }

    void ReadObject(Json& out, int depth) {
        CheckDepth(depth);
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        ++pos_;
        SkipWhitespace();
        if (Consume('}')) return;
        std::string name;
        for (;;) {
            // Kept because the duplicate check runs after the name and colon are consumed, yet has
            // to point at the name.
            std::size_t nameAt = pos_;
            ReadName(name);
            SkipWhitespace();
            if (!Consume(':')) FailHere("expected ':' after property name");
            SkipWhitespace();
            // The name is stored before its value is read, so a duplicate fails without parsing
            // the second value. Quoted and bare spellings are the same key: {a:1,"a":2} fails at
            // column 6.
            auto [slot, added] = members.try_emplace(std::move(name));
            if (!added) Fail(nameAt, "duplicate property '" + slot->first + "'");
            ReadValue(slot->second, depth);
            SkipWhitespace();
            if (Consume(',')) {
                ConsumeCommaBefore('}');
                continue;
            }
            if (Consume('}')) return;
            FailHere("expected ',' or '}' after property value");
        }
    }

    void ReadName(std::string& name) {
        // ReadObject reuses one string for all names and moves from it, so it has to be emptied
        // here; ReadString only appends.
        name.clear();
        if (At('"')) return ReadString(name);
        std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        if (pos_ == start) FailHere("expected property name");
        name.assign(text_.substr(start, pos_ - start));
    }

    void ReadArray(Json& out, int depth) {
        CheckDepth(depth);
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        ++pos_;
        SkipWhitespace();
        if (Consume(']')) return;
        for (;;) {
            // The reference stays valid during the recursive call because this array does not grow
            // again until the item is complete.
            ReadValue(items.emplace_back(), depth);
            SkipWhitespace();
            if (Consume(',')) {
                ConsumeCommaBefore(']');
                continue;
            }
            if (Consume(']')) return;
            FailHere("expected ',' or ']' after array item");
        }
    }

    // Takes the whole run of name characters before comparing, so "trueish" is reported as one
    // word and not read as true followed by stray text. NaN ends up here too.
    void ReadWord(Json& out) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        std::string_view word = text_.substr(start, pos_ - start);
        if (word == "true") {
            out = true;
        } else if (word == "false") {
            out = false;
        } else if (word == "null") {
            out = nullptr;
        } else {
            // Keeps the message short: a word of 40 characters shows its first 32 and "...". Name
            // characters are all ASCII, so the cut cannot split a UTF-8 sequence.
            constexpr std::size_t kShown = 32;
            std::string shown(word.substr(0, kShown));
            if (word.size() > kShown) shown += "...";
            Fail(start, "unquoted text '" + shown + "' (strings need double quotes)");
        }
    }

    // Checks the JSON grammar by hand and only then converts, so std::from_chars sees nothing but
    // a complete, well-formed number.
    void ReadNumber(Json& out) {
        std::size_t start = pos_;
        bool negative = Consume('-');
        if (!AtDigit()) FailHere("expected a digit after '-'");
        // A zero must stand alone before the fraction or exponent: 0.5 and -0 pass, 01 fails at
        // its first character.
        if (Consume('0')) {
            if (AtDigit()) Fail(start, "numbers cannot start with a zero");
        } else {
            SkipDigits();
        }
        bool integral = true;
        if (Consume('.')) {
            integral = false;
            if (!AtDigit()) FailHere("expected a digit after '.'");
            SkipDigits();
        }
        if (At('e') || At('E')) {
            integral = false;
            ++pos_;
            // Takes at most one sign; a second one then fails the digit test.
            if (!Consume('+')) Consume('-');
            if (!AtDigit()) FailHere("expected a digit in the exponent");
            SkipDigits();
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        // Integers keep their exact value; beyond 64 bits they become doubles, as in
        // nlohmann::json::parse.
        if (integral && negative) {
            // Negative integers go to int64 and others to uint64, which keeps 18446744073709551615
            // exact. One more overflows, skips the return and is converted as a double below.
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                out = value;
                return;
            }
        } else if (integral) {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                out = value;
                return;
            }
        }
        double value = 0;
        // Text such as 1e400 does not fit a double and is an error, not infinity.
        if (std::from_chars(first, last, value).ec != std::errc()) {
            Fail(start, "number out of range");
        }
        out = value;
    }

    // Starts on the opening quote and ends just past the closing one. Ordinary characters are
    // appended in whole runs, which stop only at a quote, a backslash, a control character or the
    // end of the text.
    void ReadString(std::string& out) {
        std::size_t open = pos_++;
        for (;;) {
            std::size_t run = pos_;
            while (pos_ < text_.size()) {
                // Must be unsigned: where char is signed, bytes from 0x80 up would be negative and
                // pass for control characters.
                auto c = static_cast<unsigned char>(text_[pos_]);
                if (c >= 0x80) {
                    SkipUtf8Sequence();
                } else if (c == '"' || c == '\\' || c < 0x20) {
                    break;
                } else {
                    ++pos_;
                }
            }
            out.append(text_.data() + run, pos_ - run);
            if (AtEnd()) Fail(open, "unterminated string");
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return;
            }
            if (c == '\\') {
                ReadEscape(out, open);
                continue;
            }
            // A string cannot span lines, so a line break means the closing quote is missing.
            if (c == '\n' || c == '\r') Fail(open, "unterminated string");
            Fail(pos_, "control character in string (write it as an escape)");
        }
    }

    // Accepts exactly the well-formed UTF-8 sequences: no overlong forms, no surrogates,
    // nothing past U+10FFFF.
    void SkipUtf8Sequence() {
        // Reading past the end gives 0, which is no valid continuation byte, so a sequence cut off
        // by the end of the text fails the ordinary range checks.
        auto byte = [this](std::size_t i) {
            return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0;
        };
        unsigned char lead = byte(pos_);
        int length = 0;
        // Only the second byte has a range that depends on the lead byte. For example, ED A0 80
        // would encode the surrogate U+D800; lead ED lowers the limit to 9F, so A0 is rejected.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail(pos_, "invalid UTF-8");
        }
        unsigned char second = byte(pos_ + 1);
        if (second < low || second > high) Fail(pos_, "invalid UTF-8");
        for (int i = 2; i < length; ++i) {
            unsigned char next = byte(pos_ + i);
            if (next < 0x80 || next > 0xBF) Fail(pos_, "invalid UTF-8");
        }
        pos_ += length;
    }

    // Starts on the backslash and leaves pos_ after the whole escape. An escape cut off right
    // after the backslash is reported at the opening quote, other faults at the backslash.
    void ReadEscape(std::string& out, std::size_t open) {
        std::size_t at = pos_;
        if (at + 1 >= text_.size()) Fail(open, "unterminated string");
        char kind = text_[at + 1];
        pos_ += 2;
        switch (kind) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: Fail(at, "invalid escape in string");
        }
        std::uint32_t cp = ReadHex4(at);
        if (cp >= 0xDC00 && cp <= 0xDFFF) Fail(at, "unpaired surrogate in \\u escape");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // At the end of the text substr gives a shorter view, so the comparison fails without
            // a separate bounds check.
            if (text_.substr(pos_, 2) != "\\u") Fail(at, "unpaired surrogate in \\u escape");
            std::size_t lowAt = pos_;
            pos_ += 2;
            std::uint32_t low = ReadHex4(lowAt);
            if (low < 0xDC00 || low > 0xDFFF) Fail(at, "unpaired surrogate in \\u escape");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
    }

    std::uint32_t ReadHex4(std::size_t escapeAt) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = pos_ < text_.size() ? HexValue(text_[pos_]) : -1;
            if (digit < 0) Fail(escapeAt, "\\u needs four hex digits");
            value = value * 16 + static_cast<std::uint32_t>(digit);
            ++pos_;
        }
        return value;
    }
};

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

nlohmann::json LenientJson::Parse(std::string_view text, std::string_view source) {
    // Editors on some systems save a byte order mark; it is not part of the content.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return Reader(text, source).ReadDocument();
}

nlohmann::json LenientJson::ParseFile(const std::filesystem::path& file) {
    // Cleared so that an error left by an earlier call is not reported as the reason this open
    // failed.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JsonError(file.string(), 0, 0, "cannot open file: " + ErrorText(errno));
    std::string text;
    // The last, short read fails the stream but gcount still reports its bytes, so the loop
    // appends them: 100000 bytes arrive as 65536, then 34464, then none.
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, in.gcount());
    // Reaching the end also sets the fail bit, so only bad() marks a real read error.
    if (in.bad()) throw JsonError(file.string(), 0, 0, "cannot read file: " + ErrorText(errno));
    return Parse(text, file.string());
}

std::string LenientJson::Write(const nlohmann::json& value) { return value.dump(); }

}  // namespace engine
