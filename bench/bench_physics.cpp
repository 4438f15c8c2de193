#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include <vector>

#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

namespace {

using namespace Vosk::Engine;

// A fight lane: ground, side walls, a wall in the middle and a gate trigger on
// each side; units of both sides walk towards the wall and press on it.
class Lane {
public:
    explicit Lane(int units) {
        Box({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 400.0f}, false);
        Box({-4.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 400.0f}, false);
        Box({4.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 400.0f}, false);
        Box({0.0f, 1.5f, 0.0f}, {7.0f, 3.0f, 1.0f}, false)->AddComponent<Rigidbody>()->isKinematic = true;
        Box({0.0f, 1.0f, -20.0f}, {2.0f, 2.0f, 0.5f}, true);
        Box({0.0f, 1.0f, 20.0f}, {2.0f, 2.0f, 0.5f}, true);
        Random::InitState(3);
        for (int i = 0; i < units; ++i) {
            // Alternating sides, in loose rows of seven across the lane.
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const int row = i / 2 / 7;
            const float z = side * (1.5f + static_cast<float>(row) * 1.1f);
            const float x = static_cast<float>(i / 2 % 7 - 3) + Random::Range(-0.04f, 0.04f);
            GameObject* unit = _scene.CreateGameObject("Unit");
            unit->transform().SetPosition({x, 0.5f, z});
            unit->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
            unit->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
            _units.push_back({unit, glm::vec3(0.0f, 0.0f, -side * 0.03f)});
        }
    }

    void Frame() {
        for (const Walker& w : _units) w.unit->transform().SetPosition(w.unit->transform().Position() + w.step);
        Physics::Step();
    }

private:
    struct Walker {
        GameObject* unit;
        glm::vec3 step;
    };

    GameObject* Box(const glm::vec3& position, const glm::vec3& size, bool trigger) {
        GameObject* box = _scene.CreateGameObject("Box");
        box->transform().SetPosition(position);
        box->AddComponent<BoxCollider>(glm::vec3(0.0f), size)->isTrigger = trigger;
        return box;
    }

    Scene _scene;
    std::vector<Walker> _units;
};

void BM_PhysicsStep(benchmark::State& state) {
    Lane lane(static_cast<int>(state.range(0)));
    // Let the crowd reach the wall and the buffers grow to their working size.
    for (int i = 0; i < 900; ++i) lane.Frame();
    const long before = g_allocations.load();
    for (auto _ : state) lane.Frame();
    state.counters["allocations_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["bodies"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
