// Heap allocations of a steady fight frame in the window (offscreen video
// driver) with 500 units on the field: the frame of the headless benchmark
// plus the renderer, the 2D layer and the driver's own threads.
#include "AllocationCounter.h"

#include <cstdlib>

#include "FightAllocations.h"
#include "vosk/engine/SdlBackend.h"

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
    Vosk::Bench::MeasureSteadyFight(state, bench, static_cast<int>(state.range(0)), 60 * 60);
}
BENCHMARK(BM_SteadyWindowFrame)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
