#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BattleBench.h"

// Counts heap allocations, so the benchmark can show that a fight frame makes none.
namespace {
std::atomic<long> g_allocations{0};
}

// GCC takes malloc-backed replacements of new and delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// Whole frames of a cannon fight in its steady state: both cannons firing, units
// walking, pushing, dying and coming back from the pools, the wall held still so
// that the fight never ends. The first three minutes warm the pools and let every
// buffer reach the size the fight needs.
static void BM_SteadyFightFrame(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.Restart();
    bench.service->SetWallSpeedCheat(0.0f);
    for (int i = 0; i < 60 * 180; ++i) bench.game->RunFrame();
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        bench.game->RunFrame();
        ++frames;
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["units"] = static_cast<double>(bench.service->All().size());
    state.counters["died"] = static_cast<double>(bench.service->PlayerCounts().died + bench.service->EnemyCounts().died);
}
BENCHMARK(BM_SteadyFightFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
