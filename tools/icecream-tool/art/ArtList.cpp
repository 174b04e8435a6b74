/*
 * Turns a JSON list of pictures into checked ArtEntry records, and yields an entry's SVG text with
 * its placeholders filled in. ReadArtList hands the list to a ListReader, which checks the
 * document, then each entry with its svg path and params, and stops at the first problem.
 * ExpandedSvg takes such an entry, whose svg path is already resolved, and reads the file afresh
 * on each call. Both rely on IsParamKey: the reader accepts just those keys that the expander
 * would recognise between two @ signs.
 */
#include "art/ArtList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"

namespace art {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The lambda takes an unsigned char because std::isalnum is undefined for negative values, which
// the bytes of UTF-8 text can be as plain char. An empty key is refused, so "@@" is no
// placeholder.
bool IsParamKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(),
                                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A name that, with ".png" added, is one file inside the output folder.
bool IsPlainFileName(const std::string& name) {
    // The NUL needs a search of its own, as the C string given to find_first_of ends at its first
    // NUL.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool Inside(const fs::path& file, const fs::path& folder) {
    // weakly_canonical follows symlinks in the part of a path that exists, so a link inside the
    // folder that leads out of it is judged by its target.
    const fs::path f = fs::weakly_canonical(file), d = fs::weakly_canonical(folder);
    // Compares whole path components, not characters: for /art2/x.svg and the folder /art the
    // mismatch falls at art2 against art, before d has ended, so the file is outside. The second
    // test below refuses the folder itself.
    const auto mismatch = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    return mismatch.first == d.end() && mismatch.second != f.end();
}

std::string ParamText(const json& value) {
    // A string is taken without its quotes and a number as JSON writes it, so "12" and 12 both
    // give the text 12.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

class ListReader {
public:
    ListReader(const fs::path& list, const fs::path& artRoot, ArtListKind kind)
        : list_(list), artRoot_(artRoot), kind_(kind) {}

    std::vector<ArtEntry> Read() {
        const json doc = engine::ReadContentFile(list_);
        if (!doc.is_object()) throw Fail("expected an object with \"sprites\"");
        // Unknown keys are looked for first, so a misspelt "sprite" is reported by name rather
        // than as a missing array.
        for (const auto& [key, value] : doc.items())
            if (key != "sprites") throw Fail("unknown key \"" + key + "\" (expected \"sprites\")");
        const auto sprites = doc.find("sprites");
        if (sprites == doc.end() || !sprites->is_array() || sprites->empty())
            throw Fail("\"sprites\" must be a non-empty array");

        std::vector<ArtEntry> entries;
        std::set<std::string> names;
        for (std::size_t i = 0; i < sprites->size(); ++i) {
            ArtEntry entry = ReadEntry((*sprites)[i], "sprite " + std::to_string(i));
            // insert reports false when the set already holds the name. Names are compared byte
            // for byte, so two that differ in case are both accepted.
            if (!names.insert(entry.name).second)
                throw Fail(entry.where + ": the name is used twice");
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    // Returns the exception instead of throwing it, so that each caller has a visible throw that
    // ends its path.
    engine::ContentError Fail(const std::string& problem) const {
        return engine::ContentError(list_.string(), problem);
    }

    ArtEntry ReadEntry(const json& s, std::string where) const {
        if (!s.is_object()) throw Fail(where + ": expected an object");
        const auto name = s.find("name");
        if (name == s.end() || !name->is_string() || name->get<std::string>().empty())
            throw Fail(where + ": \"name\" must be a non-empty string");
        ArtEntry entry;
        entry.name = name->get<std::string>();
        entry.where = where + " ('" + entry.name + "')";
        if (kind_ == ArtListKind::LoneSprites && !IsPlainFileName(entry.name))
            throw Fail(entry.where + ": the name must be a plain file name");

        const bool sheet = kind_ == ArtListKind::Sheet;
        // "pivot" is a known key for a sheet alone, so the pivot code further down is reached by
        // sheet entries only. Without a pivot the entry keeps ArtEntry's default, the centre.
        for (const auto& [key, value] : s.items())
            if (key != "name" && key != "svg" && key != "params" && (!sheet || key != "pivot"))
                throw Fail(entry.where + ": unknown key \"" + key + "\" (expected name, svg, " +
                           (sheet ? "pivot, params)" : "params)"));

        entry.svg = SvgFile(s, entry.where);
        if (const auto pivot = s.find("pivot"); pivot != s.end()) {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
                !(*pivot)[1].is_number())
                throw Fail(entry.where + ": \"pivot\" must be [x, y], normalised from the " +
                           "bottom left");
            entry.pivot = {(*pivot)[0].get<double>(), (*pivot)[1].get<double>()};
        }
        if (const auto params = s.find("params"); params != s.end()) {
            if (!params->is_object())
                throw Fail(entry.where + ": \"params\" must be an object of texts");
            for (const auto& [key, value] : params->items()) {
                if (!IsParamKey(key))
                    throw Fail(entry.where + ": param \"" + key +
                               "\" must be letters, digits and _");
                if (!value.is_string() && !value.is_number())
                    throw Fail(entry.where + ": param \"" + key + "\" must be a text or number");
                entry.params.emplace_back(key, ParamText(value));
            }
        }
        return entry;
    }

    fs::path SvgFile(const json& s, const std::string& where) const {
        const auto svg = s.find("svg");
        if (svg == s.end() || !svg->is_string() || svg->get<std::string>().empty())
            throw Fail(where + ": \"svg\" must name an SVG file");
        const fs::path relative = svg->get<std::string>();
        // absolute comes first because a list given as plain sheet.json has an empty parent path;
        // the entry must still get an absolute file.
        const fs::path file = (fs::absolute(list_).parent_path() / relative).lexically_normal();
        // Joining with a rooted path would discard the list's folder, so such a path is refused
        // even when it leads into the art folder.
        if (relative.has_root_path() || !Inside(file, artRoot_))
            throw Fail(where + ": \"svg\" " + svg->dump() + " leaves the art folder " +
                       artRoot_.string());
        if (file.extension() != ".svg")
            throw Fail(where + ": \"svg\" " + svg->dump() + " is not an .svg file");
        if (!fs::is_regular_file(file)) throw Fail(where + ": no SVG file " + file.string());
        return file;
    }

    // Both references are to ReadArtList's own arguments, so a reader must not outlive that call.
    const fs::path& list_;
    const fs::path& artRoot_;
    ArtListKind kind_;
};

}  // namespace

std::vector<ArtEntry> ReadArtList(const fs::path& list, const fs::path& artRoot, ArtListKind kind) {
    return ListReader(list, artRoot, kind).Read();
}

std::string ExpandedSvg(const fs::path& list, const ArtEntry& entry) {
    std::ifstream in(entry.svg, std::ios::binary);
    if (!in.is_open())
        throw engine::ContentError(list.string(),
                                   entry.where + ": cannot read " + entry.svg.string());
    // The braces matter: with parentheses this would declare a function.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // One pass, so a value is never searched for placeholders itself.
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // Each turn copies the text before the next @ and moves `at` past what is done. With a@K@b and
    // K set to 12, open is 1 and close is 3, out becomes a12, at becomes 4, and the append after
    // the loop adds the b.
    while (at < text.size()) {
        const std::size_t open = text.find('@', at);
        const std::size_t close = open == std::string::npos ? open : text.find('@', open + 1);
        if (close == std::string::npos) break;
        const std::string_view key(text.data() + open + 1, close - open - 1);
        out.append(text, at, open - at);
        if (!IsParamKey(key)) {  // a lone '@', as in an e-mail address
            out += '@';
            at = open + 1;
            continue;
        }
        const auto param = std::find_if(entry.params.begin(), entry.params.end(),
                                        [&](const auto& p) { return p.first == key; });
        if (param == entry.params.end())
            throw engine::ContentError(list.string(), entry.where + ": " +
                                                          entry.svg.filename().string() + " has @" +
                                                          std::string(key) + "@ but no such param");
        out += param->second;
        at = close + 1;
    }
    out.append(text, at);
    return out;
}

}  // namespace art
