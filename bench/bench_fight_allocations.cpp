// Heap allocations of a steady headless fight frame with 500 units on the field.
#include "AllocationCounter.h"

#include "FightAllocations.h"

static void BM_SteadyFightFrame(benchmark::State& state) {
    Vosk::Bench::MeasureSteadyFight(state, Vosk::Bench::BenchGame::Shared(), static_cast<int>(state.range(0)),
                                    Vosk::Bench::STEADY_FIGHT_WARM_FRAMES);
}
BENCHMARK(BM_SteadyFightFrame)->Arg(500)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
