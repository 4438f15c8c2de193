// A blast over the whole field: every unit of both sides killed at once
// through the magic path, with N units settled in queues against the wall.
// The time covers the kills and the next physics step, which sees the crowd
// gone. The second run has nobody listening to the deaths (no effects, sounds
// or counters), which leaves the battle's, the pools' and the physics' part.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BattleBench.h"
#include "vosk/engine/Physics.h"

namespace {

void KillAll(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    constexpr float EVERYWHERE = 1e12f;
    for (auto _ : state) {
        bench.Restart();
        bench.ShotCrowd(static_cast<int>(state.range(0)));
        for (int i = 0; i < 120; ++i) bench.game->RunFrame();
        const auto start = std::chrono::steady_clock::now();
        bench.service->KillAllWithinSqrRange(glm::vec3(0.0f), EVERYWHERE, true);
        bench.service->KillAllWithinSqrRange(glm::vec3(0.0f), EVERYWHERE, false);
        Vosk::Engine::Physics::Step();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bench.service->All().empty()) state.SkipWithError("units survived the blast");
    }
    state.counters["units"] = static_cast<double>(state.range(0));
}

void BM_KillAllUnits(benchmark::State& state) { KillAll(state); }

// Runs last: the game's listeners are gone for good once it has run.
void BM_KillAllUnitsUnheard(benchmark::State& state) {
    Vosk::Bench::BenchGame& bench = Vosk::Bench::BenchGame::Shared();
    bench.service->OnYourUnitDied().Clear();
    bench.service->OnEnemyUnitDied().Clear();
    KillAll(state);
}

}  // namespace

BENCHMARK(BM_KillAllUnits)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillAllUnitsUnheard)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
