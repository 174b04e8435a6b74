/*
 * Opens the portal at start-up and holds the game until the page finishes, fails or runs out of
 * time. Awake gives the starter its callbacks and runs it. A finished splash goes through
 * NextKelvanoStep and OnAccountCheck to KelvanoStarted, while the timeout and failure handlers go
 * there directly. KelvanoStarted is the common exit, and passed_ lets only the first arrival act.
 */
#include "launcher/KelvanoLoader.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoStarter.h"
#include "launcher/KelvanoTexts.h"
#include "launcher/KelvanoWebview.h"

void KelvanoLoader::Reflect(engine::Fields& f) { f("kelvanoStarter", kelvanoStarter); }

// The names must match the strings given to Invoke and CancelInvoke.
void KelvanoLoader::Methods(engine::MethodTable& m) {
    m("OnAccountCheck", &KelvanoLoader::OnAccountCheck);
    m("OnPageTimeout", &KelvanoLoader::OnPageTimeout);
}

void KelvanoLoader::Awake() {
    KelvanoStarter* starter = kelvanoStarter.get();
    if (!starter) {
        spdlog::error("[KELVANO] the loader has no starter: the start-up gate passes");
        return;
    }
    // The callbacks can outlive this object, which KelvanoStarted destroys, so they hold a Ref and
    // test it before use.
    const engine::Ref<KelvanoLoader> self(this);
    starter->callbackKelvanoStartDone = [self] {
        if (self) self->NextKelvanoStep();
    };
    starter->callbackNetworkErrorUnshown = [self] {
        if (self) self->OnPageFailed();
    };
    // Must follow the callback set-up: RunKelvano gives up when callbackKelvanoStartDone is empty.
    starter->RunKelvano();
    KelvanoLauncher& lc = KelvanoLauncher::Instance();
    if (!lc._webView || !lc._webView->GetVisibility()) {
        spdlog::info("[KELVANO] no portal page in this run: the start-up gate passes");
        KelvanoStarted();
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    Invoke("OnPageTimeout", kPageTimeout);
}

void KelvanoLoader::NextKelvanoStep() {
    // The time limit covers the splash alone; a player may take longer than that to log in.
    CancelInvoke("OnPageTimeout");
    KelvanoLauncher::Instance().callbackKelvanoHide = nullptr;
    KelvanoLauncher::OnHideScreen();
    Invoke("OnAccountCheck", 0.1f);
}

void KelvanoLoader::OnAccountCheck() {
    const engine::Ref<KelvanoLoader> self(this);
    KelvanoLauncher::OnAccountCheckAndPlay(
        [self] {
            KelvanoLauncher::Instance().callbackKelvanoHide = nullptr;
            KelvanoLauncher::OnHideScreen();
            if (self) self->KelvanoStarted();
        },
        nullptr);
}

void KelvanoLoader::OnPageTimeout() {
    spdlog::warn("[KELVANO] the portal page did not answer in {} s: the game starts", kPageTimeout);
    KelvanoLauncher& lc = KelvanoLauncher::Instance();
    // Emptied before the hide, so neither a late splash nor the hide itself can run a callback
    // left in these fields.
    lc.callbackSplashDone = nullptr;
    lc.callbackKelvanoHide = nullptr;
    KelvanoLauncher::OnHideScreen();
    lc.ShowToast(KelvanoTexts::TimeoutToast(KelvanoTexts::PlayerLanguage()));
    KelvanoStarted();
}

void KelvanoLoader::OnPageFailed() {
    if (passed_) return;
    spdlog::warn("[KELVANO] the portal page failed: the game starts");
    CancelInvoke("OnPageTimeout");
    KelvanoLauncher::Instance().callbackSplashDone = nullptr;
    KelvanoStarted();
}

void KelvanoLoader::KelvanoStarted() {
    if (passed_) return;
    passed_ = true;
    engine::Runtime& runtime = engine::Runtime::Current();
    if (runtime.activeScene().name() == "Splash") runtime.LoadScene("LoadingScene");
    engine::Destroy(&gameObject());
}
