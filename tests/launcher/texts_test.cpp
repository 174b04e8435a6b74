// The launcher's words follow the language the player chose in the setup popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoTexts.h"

namespace {

using engine::SystemLanguage;

struct ToastCase {
    SystemLanguage stored;
    std::string toast;
};

class TimeoutToast : public ::testing::TestWithParam<ToastCase> {};

// The driver has to exist first, since its runtime holds the settings the language is written to.
TEST_P(TimeoutToast, SpeaksTheStoredLanguage) {
    engine::testing::Driver game;
    game.runtime().settings().SetInt("Language", static_cast<int>(GetParam().stored));
    // The stored language comes back unchanged even for Italian; falling back to English is left
    // to TimeoutToast.
    EXPECT_EQ(KelvanoTexts::PlayerLanguage(), GetParam().stored);
    EXPECT_EQ(KelvanoTexts::TimeoutToast(KelvanoTexts::PlayerLanguage()), GetParam().toast);
}

// Cases are named by the language's number, as the rows have no name field and test names must be
// unique, so a language can appear here only once.
INSTANTIATE_TEST_SUITE_P(
    Languages, TimeoutToast,
    ::testing::Values(
        ToastCase{SystemLanguage::Korean, "포털이 응답하지 않아 게임을 시작합니다."},
        ToastCase{SystemLanguage::English, "The portal is not answering, so the game starts now."},
        ToastCase{SystemLanguage::Thai, "พอร์ทัลไม่ตอบสนอง เกมจึงเริ่มเลย"},
        ToastCase{SystemLanguage::ChineseTraditional, "入口網站沒有回應，遊戲現在開始。"},
        // Not among the game's languages: English.
        ToastCase{SystemLanguage::Italian, "The portal is not answering, so the game starts now."}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.stored)); });

}  // namespace
