/*
 * Checks how the user's language is worked out, first from a single locale string and then from
 * the process environment. The first table calls the mapping directly; the second sets the locale
 * variables and asks Application, covering which variable is consulted when others are absent.
 * Anything without a recognised language code must give Unknown.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/services/Application.h"
#include "engine/services/SystemLanguage.h"

namespace {

using engine::SystemLanguage;

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};
// Without this, GoogleTest would print the raw bytes of the struct on failure.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.locale; }

class LanguageFromLocaleTable : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocaleTable, Maps) {
    EXPECT_EQ(engine::LanguageFromLocale(GetParam().locale), GetParam().expected)
        << GetParam().locale;
}

// Case and the separator do not matter: EN-gb works like en_GB. Encodings and modifiers such as
// .UTF-8 or @latin are ignored. For Chinese, zh-Hans-HK is Simplified although HK alone means
// Traditional, and an undecided region such as US gives plain Chinese. The code must match as a
// whole, so "korean" is Unknown, and so is "_KR", where it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFromLocaleTable,
    testing::Values(
        LocaleCase{"ko_KR.UTF-8", SystemLanguage::Korean},
        LocaleCase{"ko", SystemLanguage::Korean},
        LocaleCase{"en_US", SystemLanguage::English},
        LocaleCase{"EN-gb", SystemLanguage::English},
        LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese},
        LocaleCase{"pt_BR", SystemLanguage::Portuguese},
        LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian},
        LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"hr_HR", SystemLanguage::SerboCroatian},
        LocaleCase{"iw_IL", SystemLanguage::Hebrew},
        LocaleCase{"af_ZA", SystemLanguage::Afrikaans},
        LocaleCase{"vi_VN", SystemLanguage::Vietnamese},
        // Chinese: the script decides, else the region, else plain Chinese.
        LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh-Hans", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        LocaleCase{"ZH_cn", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh", SystemLanguage::Chinese},
        LocaleCase{"zh_US", SystemLanguage::Chinese},
        // Nothing a language can be read from.
        LocaleCase{"C", SystemLanguage::Unknown},
        LocaleCase{"C.UTF-8", SystemLanguage::Unknown},
        LocaleCase{"POSIX", SystemLanguage::Unknown},
        LocaleCase{"", SystemLanguage::Unknown},
        LocaleCase{"sw_KE", SystemLanguage::Unknown},
        LocaleCase{"korean", SystemLanguage::Unknown},
        LocaleCase{"_KR", SystemLanguage::Unknown}));

// systemLanguage() reads the real environment through SDL and the POSIX fallback.
struct EnvCase {
    // Also becomes the test's name suffix, so it may hold only letters and digits and must be
    // unique in the table.
    const char* name;
    // Null in this and the next two fields means the variable is unset, not empty.
    const char* lang;
    const char* language;
    const char* lcAll;
    SystemLanguage expected;
};
void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.name; }

class SystemLanguageFromEnvironment : public testing::TestWithParam<EnvCase> {};

TEST_P(SystemLanguageFromEnvironment, Reads) {
    const EnvCase& c = GetParam();
    // Lives until the end of the test, so the changed variables still apply when the language is
    // read below.
    services_test::ScopedEnv env;
    // Turns a null pointer into nullopt, since building a std::string from null is undefined. The
    // four calls that follow touch each locale variable, so the developer's own settings cannot
    // decide a case.
    auto set = [&](const char* name, const char* value) {
        env.Set(name, value ? std::optional<std::string>(value) : std::nullopt);
    };
    set("LANG", c.lang);
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", nullptr);

    EXPECT_EQ(engine::Application::systemLanguage(), c.expected);
}

// Each row leaves the other sources unset, so the result can come from one variable only. In
// "zh_TW:en" the colon separates preferences, and the first entry wins. LC_ALL is read by the
// fallback once SDL has found nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageFromEnvironment,
    testing::Values(
        EnvCase{"Lang", "ko_KR.UTF-8", nullptr, nullptr, SystemLanguage::Korean},
        EnvCase{"LanguageListWhenNoLang", nullptr, "zh_TW:en", nullptr,
                SystemLanguage::ChineseTraditional},
        EnvCase{"LcAllWhenSdlFindsNothing", nullptr, nullptr, "de_DE.UTF-8",
                SystemLanguage::German},
        EnvCase{"NothingSet", nullptr, nullptr, nullptr, SystemLanguage::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
