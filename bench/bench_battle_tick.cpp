#include <benchmark/benchmark.h>

#include <chrono>

#include "BattleBench.h"
#include "core/DependencyInjection/TickService.h"

// One battle tick (cannons, movement, wall contact, pushing cluster, push) with
// N units of both sides queued against the wall. The rest of each frame (the
// physics that keeps the queues in shape, timers) runs untimed in between.
static void BM_BattleTick(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.Restart();
    bench.Crowd(static_cast<int>(state.range(0)));
    Vosk::Core::Runtime::TickService::UnregisterTickable(bench.service);
    for (int i = 0; i < 120; ++i) bench.game->RunFrame();
    constexpr float DT = 1.0f / 60.0f;
    for (auto _ : state) {
        // A small crowd runs millions of ticks: the fight clock must not reach
        // the end of the overtime, where the field is cleared and nothing is left to time.
        bench.HoldClock();
        bench.game->RunFrame();
        const auto start = std::chrono::steady_clock::now();
        bench.service->Tick(DT, DT);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["pushing"] = static_cast<double>(bench.service->PushingCluster().size());
}
BENCHMARK(BM_BattleTick)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
