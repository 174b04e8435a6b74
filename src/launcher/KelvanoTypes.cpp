/*
 * Translates portal states from and to text. The two directions use different spellings, so they
 * don't round-trip: "hide" gives HIDE, whose name "HIDE" would read back as NONE.
 */
#include "launcher/KelvanoTypes.h"

#include <array>
#include <utility>

namespace {
// The size must match the number of rows: a spare row would have an empty name and match empty
// text.
constexpr std::array<std::pair<std::string_view, Kelvano_State>, 9> kStateTexts{{
    {"init", Kelvano_State::INIT},
    {"need_login", Kelvano_State::NEED_LOGIN},
    {"pass_login", Kelvano_State::PASS_LOGIN},
    {"banner", Kelvano_State::BANNER},
    {"main", Kelvano_State::MAIN},
    {"hide", Kelvano_State::HIDE},
    {"chat_left", Kelvano_State::CHAT_LEFT},
    {"chat_right", Kelvano_State::CHAT_RIGHT},
    {"chat_custom", Kelvano_State::CHAT_CUSTOM},
}};
}  // namespace

// The match is exact and case-sensitive; unknown or empty text gives NONE.
Kelvano_State StateFromText(std::string_view text) {
    for (const auto& [name, state] : kStateTexts)
        if (name == text) return state;
    return Kelvano_State::NONE;
}

const char* StateName(Kelvano_State state) {
    switch (state) {
        case Kelvano_State::NONE:
            return "NONE";
        case Kelvano_State::INIT:
            return "INIT";
        case Kelvano_State::NEED_LOGIN:
            return "NEED_LOGIN";
        case Kelvano_State::PASS_LOGIN:
            return "PASS_LOGIN";
        case Kelvano_State::BANNER:
            return "BANNER";
        case Kelvano_State::MAIN:
            return "MAIN";
        case Kelvano_State::HIDE:
            return "HIDE";
        case Kelvano_State::CHAT_LEFT:
            return "CHAT_LEFT";
        case Kelvano_State::CHAT_RIGHT:
            return "CHAT_RIGHT";
        case Kelvano_State::CHAT_CUSTOM:
            return "CHAT_CUSTOM";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "NONE";
}
