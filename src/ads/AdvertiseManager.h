#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/SystemLanguage.h"

namespace engine {
class Ads;
class GameObject;
class Dropdown;
}  // namespace engine

// Decides when an interstitial ad is shown and runs the popups that live with it: the exit
// notice of the map, the back-to-map notice of a stage, the setup popup with the language
// choice and the ad error popup. One manager lives for the whole run; its popups are
// children of its own object, so every scene has them.
class ParentalGate;

class AdvertiseManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The one live manager, or null.
    static AdvertiseManager* adManager;
    // The languages offered, in the setup popup's order.
    static const std::array<engine::SystemLanguage, 13> languages;

    float AdvertiseCoolTime = 60;
    engine::Ref<engine::GameObject> AdvertiseErrorPopup;
    engine::Ref<engine::GameObject> SettingPopup;
    engine::Ref<engine::Dropdown> LanguageDropDown;
    engine::Ref<engine::GameObject> ExitPopup;
    engine::Ref<engine::GameObject> StageSelectPopup;
    std::optional<Callback> AdvertiseDoneCallback;
    engine::RoutineHandle AdCoolRoutine;
    // The networks ads are shown from, in priority order (the facade's network numbers).
    std::vector<int> adNetworks{0};
    unsigned AdNetworkIndex = 0;
    int tempAdPassTicket = 1;
    // The grown-ups' gate before the browser opens (one of the popups).
    engine::Ref<ParentalGate> parentalGate;

    // The gate of every transition into or out of a stage: `cb` runs at once while a free
    // pass is left, otherwise after an ad closes; false when no ad could be shown.
    static bool CheckADFunction(const Callback& cb);
    // Starts the preload routine once per run.
    static void ActiveOnAD();
    // The stored "Language", or the system language.
    static engine::SystemLanguage GetLanguage();
    // The position of GetLanguage() in `languages` (the last match), or 1 (English).
    static int GetLanguageIndex();

    void OnExitPopup();
    void OnStageSelectPopup();
    void OnSetupPopupShow();
    void OnSetupPopupClose();
    void OnErrorPopupHide();
    void StartADCool();
    bool IsAdvertiseReady();
    bool ShowAd();

    // Whether one of the manager's popups is open.
    bool AnyPopupActive() const;

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Gate(const Callback& cb);
    void OnInterstitialCompleted();
    void OnRewardedCompleted();
    void OnRewardedSkipped();
    void RunDoneCallback();
    // Closes the first open popup other than `except`; true when one was closed.
    bool CloseOpenPopup(const engine::GameObject* except);
    void ShowNotice(engine::GameObject* notice);
    // Stops every routine; a notice fading out goes with its fade.
    void StopRoutines();
    engine::Routine ADCoolRoutine();
    engine::Routine NoticePopupRoutine(float second, engine::Ref<engine::GameObject> target);

    // The facade subscribed to, and the subscriptions there.
    engine::Ads* subscribedTo_ = nullptr;
    std::vector<int> subscriptions_;
    std::vector<engine::Ref<engine::GameObject>> fadingNotices_;
};
