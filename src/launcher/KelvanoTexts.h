#pragma once

#include <string>

#include "engine/services/SystemLanguage.h"

// The launcher's words for the player: in the game's language (the stored "Language", else the
// system's), English where a text has no translation.
namespace KelvanoTexts {

engine::SystemLanguage PlayerLanguage();

// The toast when the portal page did not answer in time and the game starts without it.
std::string TimeoutToast(engine::SystemLanguage language);

}  // namespace KelvanoTexts
