/*
 * Puts an ad between the player and a scene change, and runs the back key, the notices and the
 * language setup. A transition enters through CheckADFunction; Gate runs it at once against a
 * ticket, or keeps it in AdvertiseDoneCallback while ShowAd shows an ad, and the ad events
 * subscribed in OnEnable later take it out and run it. A filled slot therefore means that an ad is
 * up. Awake has to claim adManager before OnEnable, which does nothing for another instance.
 * Showing an ad stops all coroutines, so notices end and the preload starts anew.
 */
#include "ads/AdvertiseManager.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "ads/ParentalGate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "engine/services/OfferWall.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CoroutineAPI.h"
#include "framework/SceneBase.h"
#include "framework/SceneInstanceManager.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviGameInstance.h"
#include "framework/TaviSingleton.h"

using engine::SystemLanguage;

// Null means no manager is alive, and then CheckADFunction lets transitions straight through.
AdvertiseManager* AdvertiseManager::adManager = nullptr;

// The position here is the dropdown's value, so the dropdown's options must keep this order. Index
// 1, English, is also the fallback in GetLanguageIndex.
const std::array<SystemLanguage, 13> AdvertiseManager::languages{SystemLanguage::Korean,
                                                                 SystemLanguage::English,
                                                                 SystemLanguage::Indonesian,
                                                                 SystemLanguage::Vietnamese,
                                                                 SystemLanguage::ChineseTraditional,
                                                                 SystemLanguage::ChineseSimplified,
                                                                 SystemLanguage::Spanish,
                                                                 SystemLanguage::Portuguese,
                                                                 SystemLanguage::Thai,
                                                                 SystemLanguage::Japanese,
                                                                 SystemLanguage::German,
                                                                 SystemLanguage::French,
                                                                 SystemLanguage::Russian};

namespace {
// Readiness, loading and showing all name this one placement, so an ad loaded here is the one
// asked for later.
const std::string kPlacement = engine::Ads::kDefaultPlacement;
// The networks the game's ad setup configures, asked in this order.
constexpr std::array<engine::AdNetwork, 3> kConfiguredNetworks{
    engine::AdNetwork::House, engine::AdNetwork::OfferWall, engine::AdNetwork::Mediation};

engine::Settings& Store() { return engine::Runtime::Current().settings(); }
}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void AdvertiseManager::Awake() {
    // The first manager stays across scenes. A later one removes its own object before it touches
    // the ad service.
    if (adManager && adManager != this) {
        engine::Destroy(&gameObject());
        return;
    }
    adManager = this;
    StopAllCoroutines();
    AdCoolRoutine = {};
    auto& ads = engine::Ads::Current();
    if (!ads.IsInitialized()) ads.Initialize();
    engine::DontDestroyOnLoad(&gameObject());
}

void AdvertiseManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (adManager == this) adManager = nullptr;
}

void AdvertiseManager::OnEnable() {
    if (adManager != this) return;
    using Event = engine::Ads::Event;
    auto& ads = engine::Ads::Current();
    // Remembered because the ids mean something only to the facade that gave them out; OnDisable
    // compares it with the current one.
    subscribedTo_ = &ads;
    subscriptions_.push_back(
        ads.Subscribe(Event::InterstitialCompleted,
                      [this](int, const std::string&) { OnInterstitialCompleted(); }));
    subscriptions_.push_back(ads.Subscribe(
        Event::RewardedCompleted, [this](int, const std::string&) { OnRewardedCompleted(); }));
    subscriptions_.push_back(ads.Subscribe(
        Event::RewardedSkipped, [this](int, const std::string&) { OnRewardedSkipped(); }));
    // Called for its side effect: each configured network without an ad gets a load request.
    if (ads.IsInitialized()) IsAdvertiseReady();
}

void AdvertiseManager::OnDisable() {
    // A facade replaced meanwhile took its subscriptions with it.
    if (subscribedTo_ == &engine::Ads::Current())
        for (int id : subscriptions_) subscribedTo_->Unsubscribe(id);
    subscribedTo_ = nullptr;
    subscriptions_.clear();
}

void AdvertiseManager::Update() {
    if (adManager != this || !engine::Input::GetBackKeyDown()) return;
    auto* scenes = TaviSingleton::FindInstance<SceneInstanceManager>();
    SceneBase* scene = scenes ? scenes->GetCurrentScene() : nullptr;
    // With no current scene the back key does nothing, since neither popup path can be chosen.
    if (!scene) return;
    if (scene->GetSceneName() == std::optional<std::string>("StageSelectScene"))
        OnExitPopup();
    else
        OnStageSelectPopup();
}

// ---- the gate ----------------------------------------------------------------------------

bool AdvertiseManager::CheckADFunction(const Callback& cb) {
    if (!adManager) {
        // A scene without the manager has no gate.
        cb();
        return true;
    }
    return adManager->Gate(cb);
}

// True means the transition has run or is waiting for an ad; false means it was neither run nor
// kept, and the caller stays where it is.
bool AdvertiseManager::Gate(const Callback& cb) {
    if (AdvertiseDoneCallback) {
        // An ad is up already: the newest transition waits for it, no second ad.
        AdvertiseDoneCallback = cb;
        return true;
    }
    // With 2 tickets the next two transitions run at once and the third needs an ad. A transition
    // that arrives while another waits spends none.
    if (tempAdPassTicket > 0) {
        --tempAdPassTicket;
        cb();
        return true;
    }
    // Stored before the show, so the callback is already in place whenever the completion event
    // arrives. A failed show empties the slot again, or the next transition would wait for an ad
    // that is not up.
    AdvertiseDoneCallback = cb;
    if (ShowAd()) return true;
    AdvertiseDoneCallback.reset();
    return false;
}

bool AdvertiseManager::ShowAd() {
    if (!IsAdvertiseReady()) {
        if (auto* popup = AdvertiseErrorPopup.get()) popup->SetActive(true);
        return false;
    }
    if (adNetworks.empty()) return false;
    auto& ads = engine::Ads::Current();
    // The search starts at the front of the list each time, so the first ready network wins. If
    // none in the list is ready, the index left by the previous show is used.
    for (std::size_t i = 0; i < adNetworks.size(); ++i) {
        if (ads.IsInterstitialReady(adNetworks[i], kPlacement)) {
            AdNetworkIndex = static_cast<unsigned>(i);
            break;
        }
    }
    // The kept index may lie past the end of the list, so it is brought back into range before
    // use.
    if (AdNetworkIndex >= adNetworks.size()) AdNetworkIndex = 0;
    ads.ShowInterstitial(adNetworks[AdNetworkIndex], kPlacement);
    StopRoutines();
    // Wraps at the end: with three networks, index 2 becomes (2 + 1) % 3 = 0.
    AdNetworkIndex = (AdNetworkIndex + 1) % static_cast<unsigned>(adNetworks.size());
    // After the show, so the preload asks for the next ad.
    AdCoolRoutine = StartCoroutine(ADCoolRoutine());
    engine::OfferWall::Current().SendEvent("SHOW_AD", 0);
    Store().SetInt("AD_COUNT", Store().GetInt("AD_COUNT", 0) + 1);
    return true;
}

bool AdvertiseManager::IsAdvertiseReady() {
    auto& ads = engine::Ads::Current();
    bool any = false;
    // Goes through all networks even after one is ready, so the others get their load requests
    // too. One ready and two not gives true and two requests; a load started here does not count
    // in this answer.
    for (auto n : kConfiguredNetworks) {
        const int network = static_cast<int>(n);
        if (ads.IsInterstitialReady(network, kPlacement))
            any = true;
        else
            ads.LoadInterstitial(network, kPlacement);
    }
    return any;
}

void AdvertiseManager::ActiveOnAD() {
    // Starts the preload only when no routine is recorded, so repeated calls do not restart it.
    if (adManager && !adManager->AdCoolRoutine) adManager->StartADCool();
}

void AdvertiseManager::StartADCool() {
    // StopRoutines leaves the old handle in AdCoolRoutine, so here, as in ShowAd, a new one has to
    // replace it right after.
    StopRoutines();
    AdCoolRoutine = StartCoroutine(ADCoolRoutine());
}

engine::Routine AdvertiseManager::ADCoolRoutine() {
    auto& ads = engine::Ads::Current();
    // Requests go out once per start of the routine; the waiting loop below loads nothing itself.
    for (int network : adNetworks)
        if (!ads.IsInterstitialReady(network, kPlacement))
            ads.LoadInterstitial(network, kPlacement);
    for (;;) co_await TaviAPI::CoroutineAPI::WaitForSeconds(AdvertiseCoolTime);
}

void AdvertiseManager::OnInterstitialCompleted() {
    spdlog::info("Interstitial ad has been closed.");
    RunDoneCallback();
}

void AdvertiseManager::OnRewardedCompleted() {
    spdlog::info("Rewarded ad has completed. The user should be rewarded now.");
    RunDoneCallback();
}

void AdvertiseManager::OnRewardedSkipped() {
    // The skipped ad has ended: its transition asks the gate afresh.
    auto waiting = std::exchange(AdvertiseDoneCallback, std::nullopt);
    // The slot is empty by now, so Gate takes the ticket or shows a new ad. Were it still filled,
    // Gate would only store the callback again with no ad left to run it.
    if (waiting && !Gate(*waiting)) AdvertiseDoneCallback.reset();
}

void AdvertiseManager::RunDoneCallback() {
    // Taken out first, so a transition that passes the gate again keeps its own callback.
    auto callback = std::exchange(AdvertiseDoneCallback, std::nullopt);
    // An ad that ends with no transition waiting changes nothing here.
    if (callback) (*callback)();
}

// ---- back key and popups -----------------------------------------------------------------

bool AdvertiseManager::CloseOpenPopup(const engine::GameObject* except) {
    // Popups are direct children. At most one closes per call, the first active one in child
    // order, and true tells the caller that the key press is used up. A null `except` spares none.
    for (const auto& child : gameObject().children()) {
        if (child.get() != except && child->activeSelf()) {
            child->SetActive(false);
            return true;
        }
    }
    return false;
}

bool AdvertiseManager::AnyPopupActive() const {
    // A notice among the children counts too, so the setup popup does not open while one is still
    // fading.
    for (const auto& child : gameObject().children())
        if (child->activeInHierarchy()) return true;
    return false;
}

void AdvertiseManager::ShowNotice(engine::GameObject* notice) {
    notice->SetActive(true);
    // Listed before the fade starts, so StopRoutines can hide the notice whenever the fade is cut
    // short.
    fadingNotices_.emplace_back(notice);
    StartCoroutine(NoticePopupRoutine(1.0f, notice));
}

void AdvertiseManager::StopRoutines() {
    // This ends the preload as well as the fades, which is why both callers start ADCoolRoutine
    // again.
    StopAllCoroutines();
    // A notice whose fade was stopped would stay up for good and hold the back key's
    // "press again" open: it goes with its fade.
    for (auto& notice : std::exchange(fadingNotices_, {}))
        if (engine::GameObject* go = notice.get()) go->SetActive(false);
}

void AdvertiseManager::OnExitPopup() {
    engine::GameObject* notice = ExitPopup.get();
    // An open popup takes the press first. With none open, one press shows the notice and another,
    // while it is still up, quits.
    if (CloseOpenPopup(notice)) return;
    if (!notice) return;
    if (notice->activeSelf())
        engine::Application::Quit();
    else
        ShowNotice(notice);
}

void AdvertiseManager::OnStageSelectPopup() {
    engine::GameObject* notice = StageSelectPopup.get();
    if (CloseOpenPopup(notice)) return;
    if (!notice) return;
    if (!notice->activeSelf()) {
        ShowNotice(notice);
        return;
    }
    // Hidden before the gate, so a further press shows the notice again instead of asking the gate
    // a second time.
    notice->SetActive(false);
    engine::Ref<TaviGameInstance> game = TaviSingleton::FindInstance<TaviGameInstance>();
    // Held as a reference: the ad may close after the game instance was replaced.
    auto back = [game] {
        if (TaviGameInstance* instance = game.get()) instance->ReturnToStageSelectScene();
    };
    // An exception from the gate must not strand the player, so the transition then runs without
    // an ad. A plain false from the gate does not run it.
    try {
        CheckADFunction(back);
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        back();
    }
}

engine::Routine AdvertiseManager::NoticePopupRoutine(float second,
                                                     engine::Ref<engine::GameObject> target) {
    if (!target) co_return;
    // The flag takes in inactive children as well, so a part switched on during the fade has the
    // right alpha.
    auto graphics = target->GetComponentsInChildren<engine::Graphic>(true);
    auto paint = [&](float alpha) {
        for (auto* g : graphics) {
            // Pictures are tinted white; labels keep their colour.
            engine::Color c = dynamic_cast<engine::Text*>(g) ? g->color : engine::Color::White();
            c.a = alpha;
            g->color = c;
        }
    };
    float alpha = 1;
    paint(alpha);
    co_await TaviAPI::CoroutineAPI::WaitForSeconds(second);
    // Alpha falls by 1 per second, so a notice with a wait of 1 second is up for about 2. With
    // frames of 0.25 s it goes 0.75, 0.5, 0.25, 0, -0.25: zero still passes the test, and the last
    // paint is below it.
    while (alpha >= 0) {
        alpha -= engine::Time::deltaTime();
        paint(alpha);
        co_await TaviAPI::CoroutineAPI::WaitForEndOfFrame();
    }
    // Checked again because the notice may have been destroyed during the waits.
    if (target) target->SetActive(false);
    std::erase(fadingNotices_, target);
}

void AdvertiseManager::OnErrorPopupHide() {
    if (auto* popup = AdvertiseErrorPopup.get()) popup->SetActive(false);
}

// ---- languages and the setup popup -------------------------------------------------------

SystemLanguage AdvertiseManager::GetLanguage() {
    auto& store = Store();
    if (!store.HasKey("Language")) return engine::Application::systemLanguage();
    // The setting holds the enum's own value, not a position in `languages`.
    return static_cast<SystemLanguage>(store.GetInt("Language"));
}

int AdvertiseManager::GetLanguageIndex() {
    const SystemLanguage language = GetLanguage();
    // A language that is not in the list leaves this at 1, English; German, for example, gives 10.
    int index = 1;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == language) index = static_cast<int>(i);
    return index;
}

void AdvertiseManager::OnSetupPopupShow() {
    if (AnyPopupActive()) return;
    // Set before the popup shows, so that it opens on the language in use.
    if (auto* dropdown = LanguageDropDown.get()) dropdown->SetValue(GetLanguageIndex());
    if (auto* popup = SettingPopup.get()) popup->SetActive(true);
}

void AdvertiseManager::OnSetupPopupClose() {
    if (auto* dropdown = LanguageDropDown.get()) {
        const int choice = dropdown->value;
        // The dropdown's value is checked against the list before it is used as an index. Choosing
        // the language already in use neither writes the setting nor reloads the scene.
        if (choice >= 0 && choice < static_cast<int>(languages.size()) &&
            languages[choice] != GetLanguage()) {
            Store().SetInt("Language", static_cast<int>(languages[choice]));
            TaviGameInstance::beforeStageName.reset();
            engine::Runtime::Current().LoadScene("StageSelectScene");
        }
    }
    if (auto* popup = SettingPopup.get()) popup->SetActive(false);
}

void AdvertiseManager::Reflect(engine::Fields& f) {
    // The strings are the names data is stored under: renaming one cuts off existing values, while
    // renaming only the member does not.
    f("AdvertiseCoolTime", AdvertiseCoolTime);
    f("AdvertiseErrorPopup", AdvertiseErrorPopup);
    f("SettingPopup", SettingPopup);
    f("LanguageDropDown", LanguageDropDown);
    f("ExitPopup", ExitPopup);
    f("StageSelectPopup", StageSelectPopup);
    f("adNetworks", adNetworks);
    f("tempAdPassTicket", tempAdPassTicket);
    f("parentalGate", parentalGate);
}

void AdvertiseManager::Methods(engine::MethodTable& m) {
    // These names are looked up at run time, so a renamed handler must keep its string. Update
    // calls the first two directly as well, so they serve both the back key and callers by name.
    m("OnExitPopup", &AdvertiseManager::OnExitPopup);
    m("OnStageSelectPopup", &AdvertiseManager::OnStageSelectPopup);
    m("OnSetupPopupShow", &AdvertiseManager::OnSetupPopupShow);
    m("OnSetupPopupClose", &AdvertiseManager::OnSetupPopupClose);
    m("OnErrorPopupHide", &AdvertiseManager::OnErrorPopupHide);
}
