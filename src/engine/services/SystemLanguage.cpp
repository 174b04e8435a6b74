/*
 * Turns a locale name such as "pt_BR.UTF-8" into a SystemLanguage value. LanguageFromLocale cuts
 * off the codeset and modifier, splits the rest at '_' or '-' and sorts the parts by position and
 * length into language, script and region. The language is looked up in a fixed table; script and
 * region matter only for Chinese, where ChineseVariant makes the choice. Parts are lowered before
 * they are compared, so the table and the literals must stay in lower case.
 */
#include "engine/services/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<std::string_view, SystemLanguage>;

// ISO 639-1 codes, plus the old and the split codes glibc and browsers still send.
constexpr std::array kLanguageCodes{
    Entry{"af", SystemLanguage::Afrikaans},   Entry{"ar", SystemLanguage::Arabic},
    Entry{"eu", SystemLanguage::Basque},      Entry{"be", SystemLanguage::Belarusian},
    Entry{"bg", SystemLanguage::Bulgarian},   Entry{"ca", SystemLanguage::Catalan},
    Entry{"zh", SystemLanguage::Chinese},     Entry{"cs", SystemLanguage::Czech},
    Entry{"da", SystemLanguage::Danish},      Entry{"nl", SystemLanguage::Dutch},
    Entry{"en", SystemLanguage::English},     Entry{"et", SystemLanguage::Estonian},
    Entry{"fo", SystemLanguage::Faroese},     Entry{"fi", SystemLanguage::Finnish},
    Entry{"fr", SystemLanguage::French},      Entry{"de", SystemLanguage::German},
    Entry{"el", SystemLanguage::Greek},       Entry{"he", SystemLanguage::Hebrew},
    Entry{"iw", SystemLanguage::Hebrew},      Entry{"hu", SystemLanguage::Hungarian},
    Entry{"is", SystemLanguage::Icelandic},   Entry{"id", SystemLanguage::Indonesian},
    Entry{"in", SystemLanguage::Indonesian},  Entry{"it", SystemLanguage::Italian},
    Entry{"ja", SystemLanguage::Japanese},    Entry{"ko", SystemLanguage::Korean},
    Entry{"lv", SystemLanguage::Latvian},     Entry{"lt", SystemLanguage::Lithuanian},
    Entry{"no", SystemLanguage::Norwegian},   Entry{"nb", SystemLanguage::Norwegian},
    Entry{"nn", SystemLanguage::Norwegian},   Entry{"pl", SystemLanguage::Polish},
    Entry{"pt", SystemLanguage::Portuguese},  Entry{"ro", SystemLanguage::Romanian},
    Entry{"ru", SystemLanguage::Russian},     Entry{"sh", SystemLanguage::SerboCroatian},
    Entry{"sr", SystemLanguage::SerboCroatian}, Entry{"hr", SystemLanguage::SerboCroatian},
    Entry{"bs", SystemLanguage::SerboCroatian}, Entry{"sk", SystemLanguage::Slovak},
    Entry{"sl", SystemLanguage::Slovenian},   Entry{"es", SystemLanguage::Spanish},
    Entry{"sv", SystemLanguage::Swedish},     Entry{"th", SystemLanguage::Thai},
    Entry{"tr", SystemLanguage::Turkish},     Entry{"uk", SystemLanguage::Ukrainian},
    Entry{"vi", SystemLanguage::Vietnamese},
};

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Also true for an empty text, so the callers test the length first.
bool AllAlpha(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Expects lower-case arguments, empty where the locale had no such part. The script wins over the
// region: "zh_Hant_CN" gives traditional, though "cn" alone would give simplified.
SystemLanguage ChineseVariant(std::string_view script, std::string_view region) {
    if (script == "hans") return SystemLanguage::ChineseSimplified;
    if (script == "hant") return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo") {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "ll_RR.codeset@modifier": the codeset and modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));

    std::string language, script, region;
    std::size_t start = 0;
    // `end` is clamped to the size, so the last part sets `start` to size + 1 and ends the loop.
    // "zh-Hant-TW" has size 10 and parts starting at 0, 3 and 8; `start` then becomes 11. An empty
    // locale still gets one pass, with an empty language that matches no entry.
    for (bool first = true; start <= locale.size(); first = false) {
        const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        const std::string_view part = locale.substr(start, end - start);
        // The first part is the language whatever its length. Later parts that fit neither shape,
        // such as the "419" in "es-419", are skipped.
        if (first) {
            language = Lower(part);
        } else if (part.size() == 4 && AllAlpha(part)) {
            script = Lower(part);
        } else if (part.size() == 2 && AllAlpha(part)) {
            region = Lower(part);
        }
        start = end + 1;
    }

    const auto found = std::find_if(kLanguageCodes.begin(), kLanguageCodes.end(),
                                    [&](const Entry& e) { return e.first == language; });
    // Names such as "C" and "POSIX" end here, as do three-letter codes, since the table holds
    // two-letter ones only.
    if (found == kLanguageCodes.end()) return SystemLanguage::Unknown;
    if (found->second == SystemLanguage::Chinese) return ChineseVariant(script, region);
    return found->second;
}

}  // namespace engine
