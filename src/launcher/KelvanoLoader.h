#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class KelvanoStarter;

// The start-up gate: the portal's splash, the account check (with the login page when the
// portal asks for one), then "LoadingScene". The game never waits on the page: a page that
// has not finished its splash after kPageTimeout seconds is passed with a toast in the
// player's language, and one that fails to load (or reports a network error or maintenance)
// is passed at once. In a run without a web view (headless) the gate passes at once and
// leaves the scene's own flow alone. While the gate is open it survives scene loads, and it
// loads "LoadingScene" only
// if the game is still in "Splash".
class KelvanoLoader : public engine::Behaviour {
public:
    static constexpr float kPageTimeout = 10.0f;

    engine::Ref<KelvanoStarter> kelvanoStarter;

    void KelvanoStarted();
    void NextKelvanoStep();
    void OnAccountCheck();
    void OnPageTimeout();
    void OnPageFailed();

    void Reflect(engine::Fields& f) override;
    void Methods(engine::MethodTable& m) override;

protected:
    void Awake() override;

private:
    bool passed_ = false;
};
