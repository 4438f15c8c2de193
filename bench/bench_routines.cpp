// Starting and finishing pooled timers during play must not touch the heap
// once the pool is warm; "allocs" reports heap allocations per iteration.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "core/VoskRoutines/VoskRoutineRunner.h"

using Vosk::Core::Runtime::VoskRoutineRunner;

static void BM_TimerStartTickRecycle(benchmark::State& state) {
    const int owner = 0;
    const auto timers = static_cast<int>(state.range(0));
    VoskRoutineRunner::Init();
    float sink = 0.0f;
    int ended = 0;
    const auto cycle = [&] {
        for (int i = 0; i < timers; ++i) {
            VoskRoutineRunner::Run(&owner, 0.05f, [&sink](float p) { sink += p; }, [&ended] { ++ended; });
        }
        for (int frame = 0; frame < 6; ++frame) VoskRoutineRunner::Tick(1.0f / 60.0f);
    };
    cycle();  // warm-up
    const long before = g_allocations.load();
    for (auto _ : state) cycle();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(ended);
}
BENCHMARK(BM_TimerStartTickRecycle)->Arg(10)->Arg(50)->Arg(200);

// A blast ends the blinks of the units it kills while the survivors' later
// ones run on: N stopped timers lie under N running ones when the walk takes
// them back. The cycle then stops and takes back the others too.
static void BM_TimersStoppedUnderRunningOnes(benchmark::State& state) {
    const int dead = 0;
    const int alive = 0;
    const auto timers = static_cast<int>(state.range(0));
    VoskRoutineRunner::Init();
    const auto cycle = [&] {
        for (int i = 0; i < timers; ++i) VoskRoutineRunner::Run(&dead, 1.0f, nullptr, nullptr);
        for (int i = 0; i < timers; ++i) VoskRoutineRunner::Run(&alive, 1.0f, nullptr, nullptr);
        VoskRoutineRunner::StopAllOf(&dead);
        VoskRoutineRunner::Tick(1.0f / 60.0f);
        VoskRoutineRunner::StopAllOf(&alive);
        VoskRoutineRunner::Tick(1.0f / 60.0f);
    };
    cycle();  // warm-up
    const long before = g_allocations.load();
    for (auto _ : state) cycle();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimersStoppedUnderRunningOnes)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
