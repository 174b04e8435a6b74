#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Configures and opens the portal when the game starts.
class KelvanoStarter : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    std::string Product_ID;
    bool UseChat = true;
    bool UseLandscape = true;
    bool UseCustomOverlayChat = true;
    // When true, Start calls RunKelvano by itself; callbackKelvanoStartDone must be set by then,
    // or the run ends with a logged error.
    bool Auto_run = true;
    std::string CustomerServiceURL;
    engine::Ref<engine::GameObject> KelvanoErrorCanvas;

    Callback callbackKelvanoStartDone;
    Callback OnBackKeyDown;
    // Run after a network error or server maintenance was handled, when there is no error
    // canvas to show: the start-up gate then need not wait out its timeout.
    Callback callbackNetworkErrorUnshown;

    void SetKelvanoStartCallback(Callback cb) { callbackKelvanoStartDone = std::move(cb); }
    void SetBackKeyCallback(Callback cb) { OnBackKeyDown = std::move(cb); }
    void RunKelvano();
    void OnBackKey();
    void OnNetworkError();

    // The option bits the starter's settings give.
    int OptionBits() const;

    void Reflect(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
};
