#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// A label that follows the game's language: one text per offered language, in the language
// list's order; an empty or missing one falls back to English.
class LocalizationText : public engine::Behaviour {
public:
    std::vector<std::string> LocalizationTexts;

    // The text for the language at `index` of the language list.
    static const std::string& Pick(const std::vector<std::string>& texts, int index);

    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
};
