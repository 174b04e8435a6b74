#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A picture that follows the game's language: one sprite per offered language.
class LocalizationImage : public engine::Behaviour {
public:
    engine::Ref<engine::Image> target;
    std::vector<std::shared_ptr<engine::Sprite>> LocalizationSpriteFrames;

    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
};
