// A burst: N bodies spawned on one point in one frame, as a multiply gate or
// a magic can put a crowd on the lane. Each iteration is the whole burst,
// stepped until no two bodies overlap deeper than the contact offset (or ten
// game seconds pass), every step timed on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

namespace {

using namespace Vosk::Engine;

constexpr float RADIUS = 0.5f;
constexpr float STEP_SECONDS = 1.0f / 60.0f;
constexpr int MAX_STEPS = 600;

class Burst {
public:
    explicit Burst(int count) {
        GameObject* ground = _scene.CreateGameObject("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(200.0f, 1.0f, 200.0f));
        for (int i = 0; i < count; ++i) {
            GameObject* body = _scene.CreateGameObject("Unit");
            body->transform().SetPosition({3.0f, RADIUS, -2.0f});
            body->AddComponent<SphereCollider>(glm::vec3(0.0f), RADIUS);
            body->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
            _bodies.push_back(body);
        }
    }

    // The deepest overlap of any two bodies, by a plain sweep along x.
    float DeepestOverlap() {
        _xs.clear();
        for (GameObject* b : _bodies) _xs.push_back(b->transform().Position());
        std::sort(_xs.begin(), _xs.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
        float deepest = 0.0f;
        for (std::size_t i = 0; i < _xs.size(); ++i) {
            for (std::size_t j = i + 1; j < _xs.size() && _xs[j].x - _xs[i].x < 2.0f * RADIUS; ++j) {
                deepest = std::max(deepest, 2.0f * RADIUS - glm::distance(_xs[i], _xs[j]));
            }
        }
        return deepest;
    }

    // The furthest any body moved since the last call.
    float FurthestMove() {
        float furthest = 0.0f;
        _last.resize(_bodies.size(), _bodies.front()->transform().Position());
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            const glm::vec3 p = _bodies[i]->transform().Position();
            furthest = std::max(furthest, glm::distance(p, _last[i]));
            _last[i] = p;
        }
        return furthest;
    }

private:
    Scene _scene;
    std::vector<GameObject*> _bodies;
    std::vector<glm::vec3> _xs;
    std::vector<glm::vec3> _last;
};

void BM_BurstOnOnePoint(benchmark::State& state) {
    int steps = 0;
    double worst = 0.0, total = 0.0;
    float furthest = 0.0f, overlap = 0.0f;
    for (auto _ : state) {
        Burst burst(static_cast<int>(state.range(0)));
        burst.FurthestMove();
        const auto began = std::chrono::steady_clock::now();
        for (steps = 1; steps <= MAX_STEPS; ++steps) {
            const auto start = std::chrono::steady_clock::now();
            Physics::Step();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, seconds);
            furthest = std::max(furthest, burst.FurthestMove());
            overlap = burst.DeepestOverlap();
            if (overlap <= Physics::ContactOffset()) break;
        }
        total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.SetIterationTime(total);
    }
    state.counters["settle_steps"] = steps;
    state.counters["settle_game_s"] = steps * STEP_SECONDS;
    state.counters["worst_step_ms"] = worst * 1e3;
    state.counters["mean_step_ms"] = total / steps * 1e3;
    state.counters["furthest_step_m"] = furthest;
    state.counters["deepest_overlap_m"] = overlap;
}
BENCHMARK(BM_BurstOnOnePoint)->Arg(1000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
