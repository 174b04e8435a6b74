/*
 * Turns the settings of a scene object into a running portal, and passes back keys and page errors
 * on to the game. RunKelvano registers the error handlers, initializes the launcher and starts it
 * with a callback that ends in callbackKelvanoStartDone. That callback has to be set before
 * RunKelvano is called, whether by Start or by other code.
 */
#include "launcher/KelvanoStarter.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "launcher/KelvanoLauncher.h"

void KelvanoStarter::Reflect(engine::Fields& f) {
    f("Product_ID", Product_ID);
    f("UseChat", UseChat);
    f("UseLandscape", UseLandscape);
    f("UseCustomOverlayChat", UseCustomOverlayChat);
    f("Auto_run", Auto_run);
    f("CustomerServiceURL", CustomerServiceURL);
    f("KelvanoErrorCanvas", KelvanoErrorCanvas);
}

void KelvanoStarter::Start() {
    if (Auto_run) RunKelvano();
}

void KelvanoStarter::Update() {
    if (engine::Input::GetBackKeyDown()) OnBackKey();
}

// Starts with all 31 value bits set and clears one for each setting that is off. With only UseChat
// off, 2147483647 loses bit 1 and gives 2147483646.
int KelvanoStarter::OptionBits() const {
    int bits = Kelvano_Option::FULL_OPTION;
    if (!UseChat) bits &= ~Kelvano_Option::ENABLE_CHAT;
    if (!UseLandscape) bits &= ~Kelvano_Option::ORIENTATION_MODE;
    if (!UseCustomOverlayChat) bits &= ~Kelvano_Option::USE_CUSTOM_OVERLAY;
    return bits;
}

void KelvanoStarter::RunKelvano() {
    if (!callbackKelvanoStartDone) {
        spdlog::error("not set callbackKelvanoStartDone!!!!!!!!!!!!!");
        return;
    }
    const engine::Ref<KelvanoStarter> self(this);
    // Both handlers are in place before Initialize, so an error during page loading finds them.
    KelvanoLauncher::SetServerMaintenanceCallback([self] {
        if (self) self->OnNetworkError();
    });
    KelvanoLauncher::SetNetworkErrorCallback([self] {
        if (self) self->OnNetworkError();
    });
    KelvanoLauncher::Initialize(Product_ID, OptionBits(), 23);
    KelvanoLauncher::StartKelvano([self] {
        // Once the splash is done, a failed page load finds this field empty and no longer reaches
        // OnNetworkError.
        KelvanoLauncher::Instance().callbackNetworkFail = nullptr;
        if (self && self->callbackKelvanoStartDone) {
            // Runs a copy, since the callback may replace the field while it runs.
            const Callback done = self->callbackKelvanoStartDone;
            done();
        }
    });
    KelvanoLauncher::SetKelvanoButtonMakeFunction([] {});
    KelvanoLauncher::SetCustomerServiceURL(CustomerServiceURL);
}

void KelvanoStarter::OnBackKey() {
    if (engine::Runtime::Current().activeScene().name() == "Splash") return;
    // False means the page took the key, so the game must not act on it too.
    if (!KelvanoLauncher::OnBackKeyPressed()) return;
    if (OnBackKeyDown) OnBackKeyDown();
}

void KelvanoStarter::OnNetworkError() {
    KelvanoLauncher::Instance().callbackKelvanoHide = nullptr;
    KelvanoLauncher::OnHideScreen();
    if (engine::GameObject* canvas = KelvanoErrorCanvas.get())
        canvas->SetActive(true);
    else if (callbackNetworkErrorUnshown)
        callbackNetworkErrorUnshown();
}
