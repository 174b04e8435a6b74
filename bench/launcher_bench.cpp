// The portal's screen capture: re-rendering the engine's demo scene into the picture and the
// thumbnail, and encoding both as Base64 PNG text for the page. And what a hostile page
// costs a frame: 200 token messages (run under tests/with-keyring.sh for a real keyring), a
// toast of 16,000 characters, a capture of a 3000 x 5 window. For the peak memory of the
// last two, run each alone under /usr/bin/time -f %M.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "app/sandbox/SandboxBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoCapture.h"
#include "launcher/KelvanoLauncher.h"
#include "launcher/KelvanoToast.h"
#include "launcher/KelvanoWebview.h"

namespace {

void BM_CaptureSandbox(benchmark::State& state) {
    RegisterSandboxTypes();
    RegisterGameTypes();
    engine::testing::Driver game;
    game.LoadScene("EngineSandbox");
    game.Step(30);
    auto* capture = engine::GameObject::Create("KELVANO CAPTURE")->AddComponent<KelvanoCapture>();
    std::size_t picture = 0, thumbnail = 0;
    for (auto _ : state) {
        capture->OnCaptureCheck(KelvanoLauncher::Instance());
        picture = PngBase64(capture->screenShot).size();
        thumbnail = PngBase64(capture->thumbnail).size();
    }
    state.counters["picture_b64_bytes"] = static_cast<double>(picture);
    state.counters["thumbnail_b64_bytes"] = static_cast<double>(thumbnail);
    state.counters["picture_w"] = capture->screenShot.width;
    state.counters["picture_h"] = capture->screenShot.height;
    KelvanoLauncher::Shutdown();
}
BENCHMARK(BM_CaptureSandbox)->Unit(benchmark::kMillisecond);

// A page that is not shown: only its messages matter here.
class SilentWebview : public KelvanoWebview {
public:
    using KelvanoWebview::KelvanoWebview;
    bool InitializeWebview(const std::string&, int) override { return true; }
    void SetMargins(int, int, int, int) override {}
    void OnFullScreen() override {}
    void SetVisibility(bool) override {}
    bool GetVisibility() override { return true; }
    void EvaluateJS(const std::string&) override {}
};

// One frame of 200 "tok" messages as the web view delivers them: held, then saved once
// after the frame's last message. Arg 0 writes each at once instead, as before.
void BM_TokenFlood(benchmark::State& state) {
    RegisterGameTypes();
    engine::testing::Driver game;
    KelvanoLauncher::Initialize("bench", 0, 23);
    KelvanoLauncher& lc = KelvanoLauncher::Instance();
    lc._webView = std::make_unique<SilentWebview>(lc);
    const bool held = state.range(0) == 1;
    int round = 0;
    for (auto _ : state) {
        if (held) lc.HoldTokenWrites();
        for (int i = 0; i < 200; ++i)
            lc._webView->OnPageMessage(R"({"key":"tok","value":"flood-)" + std::to_string(round) +
                                       "-" + std::to_string(i) + "\"}");
        if (held) lc.SaveHeldTokens();
        game.Step(1);
        ++round;
    }
    lc.ClearAccountToken();
    KelvanoLauncher::Shutdown();
}
BENCHMARK(BM_TokenFlood)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frame that first draws a toast of `range(0)` characters without a space.
void BM_ToastFrame(benchmark::State& state) {
    RegisterGameTypes();
    engine::testing::Driver game;
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        KelvanoToast::Show(text);
        game.Step(1);
    }
}
BENCHMARK(BM_ToastFrame)->Arg(20)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A capture of an odd 3000 x 5 window.
void BM_CaptureOddWindow(benchmark::State& state) {
    RegisterSandboxTypes();
    RegisterGameTypes();
    auto options = engine::testing::Driver::Headless();
    options.width = 3000;
    options.height = 5;
    engine::testing::Driver game(options);
    game.LoadScene("EngineSandbox");
    game.Step(2);
    auto* capture = engine::GameObject::Create("KELVANO CAPTURE")->AddComponent<KelvanoCapture>();
    for (auto _ : state) capture->OnCaptureCheck(KelvanoLauncher::Instance());
    state.counters["picture_w"] = capture->screenShot.width;
    state.counters["picture_h"] = capture->screenShot.height;
    KelvanoLauncher::Shutdown();
}
BENCHMARK(BM_CaptureOddWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
