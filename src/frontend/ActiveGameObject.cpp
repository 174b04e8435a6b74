#include "frontend/ActiveGameObject.h"

#include "ads/AdvertiseManager.h"
#include "ads/ParentalGate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/services/Application.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"
#include "frontend/IntroSceneInstance.h"
#include "frontend/TitleAnimation.h"

using engine::SystemLanguage;

int ActiveGameObject::TitleIndex() {
    switch (AdvertiseManager::GetLanguage()) {
        case SystemLanguage::Korean:
            return 0;
        // The three Chinese settings share one title.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return 2;
        case SystemLanguage::Japanese:
            return 3;
        default:
            return 1;
    }
}

void ActiveGameObject::Awake() {
    const int shown = TitleIndex();
    // Japanese gives 3, for instance, so Title[3] stays on and the others go off. If the list is
    // too short for the index, no title is shown.
    for (std::size_t i = 0; i < Title.size(); ++i)
        if (TitleAnimation* title = Title[i].get())
            title->gameObject().SetActive(static_cast<int>(i) == shown);
    // The buttons stay hidden until a caller passes true to SetTitleUI.
    SetTitleUI(false);
}

void ActiveGameObject::Start() {
    // A blur effect set on the component wins; the main camera's is the fallback.
    if (!superBlur)
        if (engine::Camera* camera = engine::Camera::main())
            superBlur = camera->GetComponent<engine::BlurEffect>();
    // The enum value is the position in IntroButtons, so the list's order matters. A short list or
    // an empty slot leaves that button without a handler.
    auto wire = [&](INTRO_BUTTONS which, auto handler) {
        const auto i = static_cast<std::size_t>(which);
        if (i < IntroButtons.size())
            if (engine::Button* button = IntroButtons[i].get()) button->onClickHandlers += handler;
    };
    wire(INTRO_BUTTONS::GAMESTART_BUTTON, [this] { OnGameStart(); });
    wire(INTRO_BUTTONS::VOLMERA_CHANNEL_BUTTON,
         [this] { OpenPromotion("ChannelAddress", channelAddress); });
    wire(INTRO_BUTTONS::GLENDIK_BUTTON,
         [this] { OpenPromotion("OtherGameAddress", otherGameAddress); });
}

void ActiveGameObject::OnGameStart() {
    // The intro instance is looked up on the game instance's own object. If either is absent the
    // start is skipped, but the buttons are still hidden.
    if (auto* game = TaviSingleton::FindInstance<TaviGameInstance>())
        if (auto* intro = game->gameObject().GetComponent<IntroSceneInstance>())
            intro->OnGameStart();
    SetTitleUI(false);
}

void ActiveGameObject::OpenPromotion(const char* settingKey, const std::string& address) {
    // The given address is the default for when the settings hold no value under the key.
    const std::string url = engine::Runtime::Current().settings().GetString(settingKey, address);
    // A grown-up answers the gate before the browser opens.
    ParentalGate::Ask([url] { engine::Application::OpenURL(url); });
}

void ActiveGameObject::SetTitleUI(bool enable) {
    for (const auto& button : IntroButtons)
        if (engine::Button* b = button.get()) b->gameObject().SetActive(enable);
}

void ActiveGameObject::SetBlur(bool on) {
    if (engine::BlurEffect* blur = superBlur.get()) blur->SetEnabled(on);
}

// Lists are applied in order, so an object in both ends up off here and on in ActiveScriptReverse.
void ActiveGameObject::ActiveScript() {
    SetBlur(isBlur);
    for (const auto& o : enableObjects)
        if (o) o->SetActive(true);
    for (const auto& o : disableObjects)
        if (o) o->SetActive(false);
}

void ActiveGameObject::ActiveScriptReverse() {
    // With isBlur true, ActiveScript turns the blur on and this turns it off; with false it is the
    // other way round.
    SetBlur(!isBlur);
    for (const auto& o : enableObjects)
        if (o) o->SetActive(false);
    for (const auto& o : disableObjects)
        if (o) o->SetActive(true);
    SetTitleUI(false);
}

void ActiveGameObject::TitleGone() {
    // The element faded is the one shown for the language.
    const auto shown = static_cast<std::size_t>(TitleIndex());
    if (shown < Title.size())
        if (TitleAnimation* title = Title[shown].get()) title->SetAnimationStart();
    if (TitleAnimation* copyright = Copyright.get()) copyright->SetAnimationStart();
}

void ActiveGameObject::Reflect(engine::Fields& f) {
    f("enableObjects", enableObjects);
    f("disableObjects", disableObjects);
    f("Title", Title);
    f("Copyright", Copyright);
    f("superBlur", superBlur);
    f("isBlur", isBlur);
    f("IntroButtons", IntroButtons);
    f("channelAddress", channelAddress);
    f("otherGameAddress", otherGameAddress);
}

void ActiveGameObject::Methods(engine::MethodTable& m) {
    // ExitUI finds this method by the text "ActiveScript", so changing the string would silently
    // break that link.
    m("ActiveScript", &ActiveGameObject::ActiveScript);
    m("ActiveScriptReverse", &ActiveGameObject::ActiveScriptReverse);
    m("TitleGone", &ActiveGameObject::TitleGone);
}
