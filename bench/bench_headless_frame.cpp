#include <benchmark/benchmark.h>

#include "BattleBench.h"

// Whole headless frames (battle, physics, timers, the interface) with N units
// of both sides strewn across the lane as shots are and settled into queues
// against a still wall. The per-unit figure is what must
// stay flat as the crowd grows.
static void BM_HeadlessFrame(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.Restart();
    bench.ShotCrowd(static_cast<int>(state.range(0)));
    for (int i = 0; i < 300; ++i) bench.game->RunFrame();
    for (auto _ : state) {
        bench.HoldClock();
        bench.game->RunFrame();
    }
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["per_unit"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
