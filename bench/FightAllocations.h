#pragma once
// Included after AllocationCounter.h by the one source of a benchmark program.
#include <benchmark/benchmark.h>

#include "BattleBench.h"

namespace Vosk::Bench {

// Ten game minutes: the opponent builds a gate at each gate card it plays until its grid
// is full, which takes it between five and ten minutes of a fight whose wall stands still.
constexpr int STEADY_FIGHT_WARM_FRAMES = 60 * 600;

inline void RunSteadyFrames(BenchGame& bench, int frames) {
    for (int i = 0; i < frames; ++i) {
        bench.HoldClock();
        bench.game->RunFrame();
    }
}

// Whole frames of a cannon fight in its steady state with `crowd` more units
// queued on the field: both cannons firing, units walking, pushing, dying and
// coming back from the pools, the wall and the clock held still so that the
// fight never ends. The warm-up lets the pools and every buffer reach the size
// the fight needs; from then on a frame must not allocate.
inline void StartSteadyFight(BenchGame& bench, int crowd, int warmFrames) {
    bench.Restart();
    bench.service->Cheats().SetWallSpeedCheat(0.0f);
    bench.Strew(crowd);
    RunSteadyFrames(bench, warmFrames);
}

// Counts the allocations of the benchmark's frames of a fight already warm.
// `split` (may be null) runs over the measured frames as the allocation hook,
// and `report` (may be null) adds its counters afterwards.
inline void MeasureSteadyFrames(benchmark::State& state, BenchGame& bench, void (*split)() = nullptr,
                                void (*report)(benchmark::State&, long) = nullptr) {
    long frames = 0;
    const long before = g_allocations.load();
    g_allocationHook = split;
    for (auto _ : state) {
        bench.HoldClock();
        bench.game->RunFrame();
        ++frames;
    }
    g_allocationHook = nullptr;
    const long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["died"] = static_cast<double>(bench.service->PlayerCounts().died + bench.service->EnemyCounts().died);
    if (report) report(state, frames);
}

inline void MeasureSteadyFight(benchmark::State& state, BenchGame& bench, int crowd, int warmFrames) {
    StartSteadyFight(bench, crowd, warmFrames);
    MeasureSteadyFrames(state, bench);
}

}  // namespace Vosk::Bench
