// The portal's screen capture: re-rendering the engine's demo scene into the picture and the
// thumbnail, and encoding both as Base64 PNG text for the page.
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "app/sandbox/SandboxBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoCapture.h"
#include "launcher/KelvanoLauncher.h"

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

}  // namespace
