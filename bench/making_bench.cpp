// A frame of the making test table at its busiest: the scoop tool flying between tubs and a
// full cup, overflow scoops falling, candies gliding onto the top scoop. Only the engine's own
// work is counted (everything but drawing).
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameTypes.h"
#include "engine/testing/Driver.h"
#include "framework/ObjectAPI.h"
#include "framework/TaviSingleton.h"
#include "making/IceCreamRackObject.h"
#include "making/ToolCycle.h"
#include "shop/CustomerManager.h"

namespace {

void BM_MakingTableFrame(benchmark::State& state) {
    RegisterGameTypes();
    TaviAPI::ObjectAPI::GetTaviObjectList().clear();
    engine::testing::Driver game;
    game.LoadScene("MakingTable");
    game.Step(2);
    auto& customers = *TaviSingleton::FindInstance<CustomerManager>();
    auto& tool = *game.FindWithTag("Scoop").GetComponent<Scoop_DragObject>();
    game.Tap(game.ScreenPointOf("Shelf_Cup"));
    game.RunUntil([&] { return customers.craftOrderData && !customers.isBuying; }, 3);
    const char* tubs[] = {"Tub_Straw", "Tub_Mint", "Tub_Choco", "Tub_Vanilla"};
    int next = 0, frame = 0, actions = 0;
    // Keeps the tool busy; a candy goes on whenever it rests, and scoops past the fifth fall.
    auto drive = [&] {
        ++frame;
        if (customers.IsWorking()) return;
        if (tool.state == ToolState::None || frame % 50 == 0) {
            if (++actions % 3 == 0)
                game.Tap(game.ScreenPointOf("CandyDispenser"));
            else
                game.Tap(game.ScreenPointOf(tubs[next++ % 4]));
        }
    };
    for (int i = 0; i < 900; ++i) {  // past the fifth scoop, with overflow falling
        drive();
        game.Step();
    }
    auto& rack = *game.FindWithTag("IceCreamRack").GetComponent<IceCreamRackObject>();
    double engine = 0, flying = 0, falling = 0, toppings = 0;
    for (auto _ : state) {
        drive();
        game.Step();
        engine += game.runtime().lastFrameCost().engineSeconds;
        flying += tool.state == ToolState::Pick || tool.state == ToolState::Move;
        toppings += customers.isTopping;
        if (engine::GameObject* cup = rack.iceCreamContainer())
            falling += static_cast<double>(cup->transform().childCount()) - 1 -
                       static_cast<double>(rack.iceCreamObject_List.size());  // less the rim
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["logic_us"] = engine * 1e6 / n;
    // How busy the table was: share of frames with the tool in flight or a topping dropping,
    // and the overflow scoops falling on average.
    state.counters["flying"] = flying / n;
    state.counters["topping"] = toppings / n;
    state.counters["falling"] = falling / n;
    int dead = 0;
    for (const auto& e : TaviAPI::ObjectAPI::GetTaviObjectList()) dead += !e;
    state.counters["dead"] = dead;
}
BENCHMARK(BM_MakingTableFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
