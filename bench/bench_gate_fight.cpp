// Heap allocations and cost of a steady headless fight frame with gates on both sides.
// A program of its own: the player's gates are carried onto the lane with the finger, so
// the fight must be the one the game starts with, with no end-of-fight screen over the lane.
#include "AllocationCounter.h"

#include <algorithm>

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "GateBench.h"

// The game's first fight with eight gates of mixed types on each side, the cannons firing
// every 0.21 s so that about 500 units stream down the lane, through the gates and into the
// pushing crowd: units are sped up, healed, evolved and copied, and the gates pulse. The wall
// is held still. The unit views the fight needs are made before it, twelve minutes let every
// other pool and buffer reach the fight's peaks and the effect pools are doubled; from then on
// the gates allocate nothing, and the counter shows whatever else still grows at a new peak.
static void BM_SteadyGateFightFrame(benchmark::State& state) {
    constexpr float SPAWN_INTERVAL = 0.21f;
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    Vosk::Bench::GateBench gates(bench);
    gates.WarmUnitViews(300, 120);
    gates.PlaceGates();
    bench.service->Cheats().SetWallSpeedCheat(0.0f);
    bench.service->Cheats().SetSpawnerTimeCheat(SPAWN_INTERVAL, 0);
    for (int i = 0; i < 60 * 60 * 12; ++i) bench.game->RunFrame();
    gates.WarmEffects();
    long frames = 0;
    std::size_t fewest = bench.service->All().size();
    const long before = g_allocations.load();
    const std::int64_t changedBefore = gates.UnitsChanged();
    for (auto _ : state) {
        bench.game->RunFrame();
        fewest = std::min(fewest, bench.service->All().size());
        ++frames;
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["fewest_units"] = static_cast<double>(fewest);
    state.counters["gates"] = static_cast<double>(gates.gates.All().size());
    state.counters["units_changed"] = static_cast<double>(gates.UnitsChanged() - changedBefore);
}
BENCHMARK(BM_SteadyGateFightFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
