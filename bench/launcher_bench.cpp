// The portal's screen capture: re-rendering a stage into the picture and the thumbnail, and
// encoding both as Base64 PNG text for the page.
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "launcher/KelvanoCapture.h"
#include "launcher/KelvanoLauncher.h"

namespace {

void BM_CaptureStage1(benchmark::State& state) {
    RegisterGameTypes();
    engine::testing::Driver game;
    game.LoadScene("Stage1");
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
BENCHMARK(BM_CaptureStage1)->Unit(benchmark::kMillisecond);

}  // namespace
