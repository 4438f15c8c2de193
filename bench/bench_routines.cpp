// Starting and finishing pooled timers during play must not touch the heap
// once the pool is warm; "allocs" reports heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/VoskRoutines/VoskRoutineRunner.h"

namespace {
std::atomic<long> g_allocations{0};
}

// The replacements pair malloc with free; GCC cannot see that they replace the
// global pair and warns about the mix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

BENCHMARK_MAIN();
