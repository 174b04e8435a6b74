/*
 * Each time the label is enabled, writes the text for the current language into the Text on the
 * same object; a language change while it stays enabled shows at the next enabling.
 */
#include "frontend/LocalizationText.h"

#include "ads/AdvertiseManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kEnglish = 1;  // English's place in the language list
}

const std::string& LocalizationText::Pick(const std::vector<std::string>& texts, int index) {
    // Returned by reference when English is missing too, so it must outlive the call.
    static const std::string none;
    const auto at = [&](int i) -> const std::string& {
        return i >= 0 && i < static_cast<int>(texts.size()) ? texts[i] : none;
    };
    return at(index).empty() ? at(kEnglish) : at(index);
}

void LocalizationText::OnEnable() {
    if (auto* label = gameObject().GetComponent<engine::Text>())
        label->text = Pick(LocalizationTexts, AdvertiseManager::GetLanguageIndex());
}

void LocalizationText::Reflect(engine::Fields& f) { f("LocalizationTexts", LocalizationTexts); }
