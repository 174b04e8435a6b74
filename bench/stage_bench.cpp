// "Stage5" at its busiest: three customers on screen, the scoop tool flying between tubs,
// candies dropping and overflow scoops falling off a full cup. The logic of a frame, then its
// drawing beside the same SDL calls made bare on the same renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "draw_capture.h"
#include "effects/SetPosition_Object.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UISystem.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/ToolCycle.h"
#include "shop/BuyObject.h"
#include "shop/CustomerBase.h"
#include "shop/CustomerManager.h"

namespace {

struct Stage5Rush {
    engine::testing::Driver game;
    CustomerManager* customers = nullptr;
    Scoop_DragObject* tool = nullptr;
    IceCreamRackObject* rack = nullptr;
    std::vector<std::string> tubs;
    int next = 0, frame = 0, actions = 0;

    BuyObject& Buyer(std::size_t i) {
        auto& pawn = dynamic_cast<CustomerBase&>(*customers->taviPawnList.at(i));
        return *pawn.gameObject().GetComponentInChildren<BuyObject>();
    }
    void Until(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) game.Step();
    }

    // The first customer orders; two more are sent in and slowed to a crawl, so all three stay
    // on screen while the cup is filled past the brim.
    Stage5Rush() {
        RegisterGameTypes();
        TaviAPI::ObjectAPI::GetTaviObjectList().clear();
        game.LoadScene("Stage5");
        game.Step(2);
        customers = TaviSingleton::FindInstance<CustomerManager>();
        customers->defaultspawnTimer = customers->spawnTimer = 0;
        Until([&] { return !customers->taviPawnList.empty(); });
        Until([&] { return Buyer(0).orderBox->activeSelf() && !Buyer(0).isMove; });
        for (std::size_t i = 1; i < 3; ++i) {
            customers->CreateCustomer();
            game.Step(2);
            Buyer(i).gameObject().GetComponent<SetPosition_Object>()->speed = 1e-4f;
        }
        tool = game.FindWithTag("Scoop").GetComponent<Scoop_DragObject>();
        rack = game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
        for (const char* flavour : {"Straw", "Mango", "Mint", "Choco", "GreenTea", "Sherbet",
                                    "Vanilla", "Cheese", "Cherry", "Jew", "Spicy", "Rainbow"})
            if (engine::GameObject::Find(std::string("Tub_") + flavour))
                tubs.push_back(std::string("Tub_") + flavour);
        game.Tap(game.ScreenPointOf("Shelf_Cup"));
        game.RunUntil([&] { return customers->craftOrderData && !customers->isBuying; }, 3);
        for (int i = 0; i < 900; ++i) Drive();  // past the fifth scoop, with overflow falling
    }

    // One frame; keeps the tool busy, a candy goes on whenever it rests.
    void Drive() {
        ++frame;
        if (!customers->IsWorking() && (tool->state == ToolState::None || frame % 50 == 0)) {
            if (++actions % 3 == 0)
                game.Tap(game.ScreenPointOf("CandyDispenser"));
            else
                game.Tap(game.ScreenPointOf(tubs[next++ % tubs.size()]));
        }
        game.Step();
    }

    bool Flying() const { return tool->state == ToolState::Pick || tool->state == ToolState::Move; }
    double Falling() const {
        engine::GameObject* cup = rack->iceCreamContainer();
        return cup ? static_cast<double>(cup->transform().childCount()) - 1 -
                         static_cast<double>(rack->iceCreamObject_List.size())  // less the rim
                   : 0;
    }
    double OnScreen() const { return static_cast<double>(customers->taviPawnList.size()); }
};

// Everything a frame does but draw (the runtime's own split of the frame).
void BM_Stage5Frame(benchmark::State& state) {
    Stage5Rush rush;
    double engine = 0, flying = 0, falling = 0, toppings = 0, onScreen = 0;
    for (auto _ : state) {
        rush.Drive();
        engine += rush.game.runtime().lastFrameCost().engineSeconds;
        flying += rush.Flying();
        toppings += rush.customers->isTopping;
        falling += rush.Falling();
        onScreen += rush.OnScreen();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["logic_us"] = engine * 1e6 / n;
    // How busy it was: share of frames with the tool in flight or a candy dropping, overflow
    // scoops falling and customers on screen on average.
    state.counters["flying"] = flying / n;
    state.counters["topping"] = toppings / n;
    state.counters["falling"] = falling / n;
    state.counters["customers"] = onScreen / n;
}
BENCHMARK(BM_Stage5Frame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One frame held still: drawn by the engine (world, UI, present) and as its recorded SDL calls
// replayed bare, alternately, so both share the machine's noise.
void BM_Stage5Drawing(benchmark::State& state) {
    Stage5Rush rush;
    // Candies already sit on the scoops; the frame has the tool in flight and scoops falling.
    for (int i = 0; i < 600 && !(rush.Flying() && rush.Falling() > 0); ++i) rush.Drive();
    if (!rush.Flying() || rush.Falling() <= 0 || rush.OnScreen() < 3 || rush.actions < 3) {
        state.SkipWithError("Stage5 is not in the measured state");
        return;
    }
    engine::RenderSystem& render = rush.game.runtime().render();
    engine::UISystem& ui = rush.game.runtime().ui();
    auto engineDraw = [&] {
        render.RenderWorld();
        ui.Render();
    };
    std::vector<DrawCall> calls;
    draw_capture::Start(calls);
    engineDraw();
    draw_capture::Stop();
    const auto drawn = render.ReadScreen();
    draw_capture::Replay(render.renderer(), calls);
    if (render.ReadScreen().pixels != drawn.pixels) {
        state.SkipWithError("the engine and bare SDL drew different pictures");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double engine = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engineDraw();
        render.Present();
        auto t1 = Clock::now();
        draw_capture::Replay(render.renderer(), calls);
        SDL_RenderPresent(render.renderer());
        auto t2 = Clock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    int copies = 0;
    for (const DrawCall& c : calls)
        copies +=
            c.kind == DrawCall::Copy || c.kind == DrawCall::CopyF || c.kind == DrawCall::CopyExF;
    state.counters["engine_us"] = engine * 1e6 / n;
    state.counters["bare_sdl_us"] = bare * 1e6 / n;
    state.counters["ratio"] = engine / bare;
    state.counters["sdl_calls"] = static_cast<double>(calls.size());
    state.counters["copies"] = copies;
    state.counters["width"] = render.width();
    state.counters["height"] = render.height();
}
BENCHMARK(BM_Stage5Drawing)->Unit(benchmark::kMicrosecond);

}  // namespace
