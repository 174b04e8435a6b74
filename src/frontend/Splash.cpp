#include "frontend/Splash.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "framework/CoroutineAPI.h"
#include "framework/TaviDebugger.h"

using TaviAPI::CoroutineAPI;

// The number is padded to two digits, so frame 7 loads "Sprites/Splash/07" and the names run from
// 00 to 41.
std::shared_ptr<engine::Sprite> Splash::LoadFrame(int frame) {
    char path[32];
    std::snprintf(path, sizeof path, "Sprites/Splash/%02d", frame);
    try {
        return engine::Sprite::Load(path);
    } catch (const std::exception& e) {
        // A missing frame shows an empty image for its turn.
        TaviDebugger::Log(e.what());
        return nullptr;
    }
}

void Splash::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(RunSplash());
}

engine::Routine Splash::RunSplash() {
    if (SplashImage) SplashImage->transform().SetLocalScale({0.3888889f, 0.3888889f, 0});
    // Each frame is read just before it shows and let go after: 42 full-screen pictures
    // held at once would take over 300 MB and most of a second before the first frame.
    sprites.assign(kFrames, nullptr);
    co_await CoroutineAPI::WaitForSeconds(0.1f);

    if (SplashAudio) SplashAudio->Play();
    for (seq = 0; seq < kFrames; ++seq) {
        sprites[seq] = LoadFrame(seq);
        if (SplashImage) SplashImage->sprite = sprites[seq];
        if (seq > 0) sprites[seq - 1].reset();
        co_await CoroutineAPI::WaitForSeconds(0.033333335f);
    }
    co_await CoroutineAPI::WaitForSeconds(0.5f);

    // The gate may wait seconds for the portal page: the logo stays up meanwhile rather than
    // a black screen, and the gate loads the next scene when it passes.
    if (startUpGate) {
        startUpGate->SetActive(true);
        co_return;
    }
    bgcolor = cam ? cam->backgroundColor : engine::Color::Black();
    logocolor = SplashImage ? SplashImage->color : engine::Color::White();
    time = 1;
    while (time > 0) {
        const float dt = engine::Time::deltaTime();
        time -= dt;
        logocolor = {logocolor.r - dt, logocolor.g - dt, logocolor.b - dt, logocolor.a - dt};
        bgcolor = {bgcolor.r - dt, bgcolor.g - dt, bgcolor.b - dt, bgcolor.a};
        if (SplashImage) SplashImage->color = logocolor;
        if (cam) cam->backgroundColor = bgcolor;
        co_await CoroutineAPI::WaitForEndOfFrame();
    }
    engine::Runtime::Current().LoadScene("LoadingScene");
}

void Splash::ExitGame() { engine::Application::Quit(); }

void Splash::Reflect(engine::Fields& f) {
    f("SplashImage", SplashImage);
    f("SplashAudio", SplashAudio);
    f("cam", cam);
    f("startUpGate", startUpGate);
}

void Splash::Methods(engine::MethodTable& m) { m("ExitGame", &Splash::ExitGame); }
