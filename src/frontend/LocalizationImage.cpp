/*
 * Chooses the sprite for the current language whenever the component is enabled; a language
 * changed while it stays enabled shows at the next enabling.
 */
#include "frontend/LocalizationImage.h"

#include "ads/AdvertiseManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LocalizationImage::OnEnable() {
    const auto i = static_cast<std::size_t>(AdvertiseManager::GetLanguageIndex());
    // An index past the list, or a negative one made huge by the cast, leaves the present sprite
    // in place.
    if (target && i < LocalizationSpriteFrames.size()) target->sprite = LocalizationSpriteFrames[i];
}

void LocalizationImage::Reflect(engine::Fields& f) {
    f("target", target);
    f("LocalizationSpriteFrames", LocalizationSpriteFrames);
}
