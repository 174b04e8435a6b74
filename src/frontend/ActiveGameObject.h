#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BlurEffect;
class Button;
class GameObject;
}  // namespace engine
class TitleAnimation;

// Switches a screen's objects on and off: while the title is up, its title artwork (one per
// language), the copyright line and the three title buttons.
class ActiveGameObject : public engine::Behaviour {
public:
    enum class INTRO_BUTTONS {
        GAMESTART_BUTTON = 0,
        VOLMERA_CHANNEL_BUTTON = 1,
        GLENDIK_BUTTON = 2
    };

    std::vector<engine::Ref<engine::GameObject>> enableObjects, disableObjects;
    // Element 0 Korean, 1 English and every other language, 2 Chinese, 3 Japanese.
    std::vector<engine::Ref<TitleAnimation>> Title;
    engine::Ref<TitleAnimation> Copyright;
    engine::Ref<engine::BlurEffect> superBlur;
    bool isBlur = false;
    std::vector<engine::Ref<engine::Button>> IntroButtons;
    // The promotional links' addresses; the settings store may replace them.
    std::string channelAddress, otherGameAddress;

    // The title element shown for the game's language.
    static int TitleIndex();

    void SetTitleUI(bool enable);
    void ActiveScript();
    void ActiveScriptReverse();
    void TitleGone();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnGameStart();
    void OpenPromotion(const char* settingKey, const std::string& address);
    void SetBlur(bool on);
};
