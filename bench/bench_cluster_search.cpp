#include <benchmark/benchmark.h>

#include <vector>

#include <glm/gtx/norm.hpp>

#include "BattleBench.h"
#include "features/Map/WallView.h"
#include "features/Unit/PushingClusterSearch.h"
#include "features/Unit/UnitView.h"
#include "support/ReferencePushingCluster.h"

namespace {

using Vosk::Units::Runtime::Unit;

// N units of both sides against the wall after a few seconds of fight, with
// the wall-contact units found as the battle finds them: queued in lanes, or
// strewn as shots are and pressed together by the physics, which leaves
// neighbours in space far apart in the field list.
struct ClusterLayout {
    ClusterLayout(int count, bool strewn) : bench(Vosk::Bench::BenchGame::Shared()) {
        bench.Restart();
        if (strewn) {
            bench.ShotCrowd(count);
        } else {
            bench.Crowd(count);
        }
        for (int i = 0; i < (strewn ? 300 : 180); ++i) bench.game->RunFrame();
        const auto& all = bench.service->All();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const glm::vec3 p = all[i]->View()->transform().Position();
            if (glm::distance2(p, bench.service->Wall()->GetClosestPoint(p)) > 0.5f) continue;
            contactIndices.push_back(static_cast<int>(i));
            contactUnits.push_back(all[i]);
        }
    }

    Vosk::Bench::BenchGame& bench;
    std::vector<int> contactIndices;
    std::vector<Unit*> contactUnits;
};

void BM_ClusterReference(benchmark::State& state) {
    ClusterLayout layout(static_cast<int>(state.range(0)), false);
    std::vector<Unit*> cluster;
    for (auto _ : state) {
        Vosk::Tests::ReferencePushingCluster(layout.bench.service->All(), layout.contactUnits, cluster);
        benchmark::DoNotOptimize(cluster.data());
    }
    state.counters["cluster"] = static_cast<double>(cluster.size());
}

void BM_ClusterGrid(benchmark::State& state) {
    ClusterLayout layout(static_cast<int>(state.range(0)), false);
    Vosk::Units::Runtime::PushingClusterSearch search;
    std::vector<Unit*> cluster;
    std::vector<Unit*> reference;
    search.Find(layout.bench.service->All(), layout.contactIndices, cluster);
    Vosk::Tests::ReferencePushingCluster(layout.bench.service->All(), layout.contactUnits, reference);
    // The same units in the same order, or the speed means nothing.
    if (cluster != reference) state.SkipWithError("the grid search differs from the reference walk");
    for (auto _ : state) {
        search.Find(layout.bench.service->All(), layout.contactIndices, cluster);
        benchmark::DoNotOptimize(cluster.data());
    }
    state.counters["cluster"] = static_cast<double>(cluster.size());
}

// The search as the battle runs it, on the positions its move keeps in a row;
// the second argument strews the crowd.
void BM_ClusterGridRows(benchmark::State& state) {
    ClusterLayout layout(static_cast<int>(state.range(0)), state.range(1) != 0);
    const auto& all = layout.bench.service->All();
    std::vector<glm::vec3> positions;
    std::vector<std::uint8_t> eligible;
    for (const Unit* unit : all) {
        eligible.push_back(unit->IsAlive() && unit->View());
        positions.push_back(eligible.back() ? unit->View()->transform().Position() : glm::vec3(0.0f));
    }
    Vosk::Units::Runtime::PushingClusterSearch search;
    std::vector<int> cluster;
    std::vector<Unit*> reference;
    search.Find(positions, eligible, layout.contactIndices, cluster);
    Vosk::Tests::ReferencePushingCluster(all, layout.contactUnits, reference);
    std::vector<Unit*> units;
    for (int index : cluster) units.push_back(all[static_cast<std::size_t>(index)]);
    if (units != reference) state.SkipWithError("the grid search differs from the reference walk");
    for (auto _ : state) {
        search.Find(positions, eligible, layout.contactIndices, cluster);
        benchmark::DoNotOptimize(cluster.data());
    }
    state.counters["cluster"] = static_cast<double>(cluster.size());
}

}  // namespace

BENCHMARK(BM_ClusterGridRows)
    ->ArgsProduct({{100, 500, 2000, 5000}, {0, 1}})
    ->ArgNames({"units", "strewn"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClusterReference)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClusterGrid)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
