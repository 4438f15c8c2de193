#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"

#include "BattleBench.h"
#include "GateBench.h"
#include "core/DependencyInjection/TickService.h"

// Whole frames of a cannon fight in its steady state: both cannons firing, units
// walking, pushing, dying and coming back from the pools, the wall held still so
// that the fight never ends. The first ten minutes warm the pools and let every
// buffer reach the size the fight needs. The battle's own tick is counted apart
// from the rest of the frame (physics, timers, the interface).
static void BM_SteadyFightFrame(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.Restart();
    bench.service->SetWallSpeedCheat(0.0f);
    for (int i = 0; i < 60 * 600; ++i) bench.game->RunFrame();
    // The battle ticks where the composition root would tick it, first in the frame's update.
    Vosk::Core::Runtime::TickService::UnregisterTickable(bench.service);
    constexpr float DT = 1.0f / 60.0f;
    long frames = 0, battle = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const long start = g_allocations.load();
        bench.service->Tick(DT, DT);
        battle += g_allocations.load() - start;
        bench.game->RunFrame();
        ++frames;
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["battle_tick_allocations"] = static_cast<double>(battle);
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["died"] = static_cast<double>(bench.service->PlayerCounts().died + bench.service->EnemyCounts().died);
}
BENCHMARK(BM_SteadyFightFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

// The fight with eight gates of mixed types on each side, the cannons firing every 0.21 s so
// that about 500 units stream down the lane, through the gates and into the pushing crowd:
// units are sped up, healed, evolved and copied, and the gates pulse. The wall is held still.
// The views of every tier are made before the fight, and twelve minutes let every other pool
// and buffer reach the fight's peaks; after that a frame allocates nothing.
static void BM_SteadyGateFightFrame(benchmark::State& state) {
    constexpr float SPAWN_INTERVAL = 0.21f;
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.Restart();
    Vosk::Bench::GateBench gates(bench);
    gates.WarmUnitViews(500);
    gates.PlaceGates();
    bench.service->SetWallSpeedCheat(0.0f);
    bench.service->SetSpawnerTimeCheat(SPAWN_INTERVAL, 0);
    for (int i = 0; i < 60 * 60 * 12; ++i) bench.game->RunFrame();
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
