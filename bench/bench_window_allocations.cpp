// Heap allocations of a steady fight frame in the window (offscreen video
// driver) with 500 units on the field: the frame of the headless benchmark
// plus the renderer, the 2D layer and the driver's own threads. The GL
// driver's own allocations are counted apart ("in_gl_driver"); the rest
// ("ours") must be nothing.
#include "AllocationCounter.h"

#include <cstdlib>

#include "FightAllocations.h"
#include "GlDriverAllocations.h"
#include "vosk/engine/SdlBackend.h"

static void ReportSplit(benchmark::State& state, long frames) {
    const auto driver = static_cast<double>(Vosk::Bench::g_driverAllocations.load());
    const double all = state.counters["allocations"];
    state.counters["in_gl_driver_per_frame"] = driver / static_cast<double>(frames);
    state.counters["ours_per_frame"] = (all - driver) / static_cast<double>(frames);
}

static void BM_SteadyWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto window = std::make_unique<Vosk::Engine::SdlBackend>(540, 960);
    std::string error;
    if (!window->Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Vosk::Bench::BenchGame bench(std::move(window), 2);
    Vosk::Bench::FindDriverLibraries();
    // The unwinder loads itself on its first walk; that must not happen inside the allocator.
    void* frames[4];
    backtrace(frames, 4);
    Vosk::Bench::MeasureSteadyFight(state, bench, static_cast<int>(state.range(0)), 60 * 60,
                                    Vosk::Bench::CountDriverAllocation, ReportSplit);
}
BENCHMARK(BM_SteadyWindowFrame)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
