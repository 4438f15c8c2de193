// Drawing cost of a full lane in the window backend (offscreen video driver):
// 500 units as boxes and spheres in two team colours on the ground. The draw
// calls counter shows that each mesh kind goes out in one instanced call.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Camera.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SdlBackend.h"

using namespace Vosk::Engine;

namespace {
// Gives each unit a box body and a sphere head, so count units make twice as many renderers. The
// materials are made once per team and shared by its units.
void AddUnits(Scene& scene, int count) {
    auto player = std::make_shared<Material>("Lit");
    player->SetColor("_BaseColor", {0.2f, 0.4f, 1.0f, 1.0f});
    auto enemy = std::make_shared<Material>("Lit");
    enemy->SetColor("_BaseColor", {1.0f, 0.2f, 0.2f, 1.0f});
    for (int i = 0; i < count; ++i) {
        const bool isEnemy = i % 2 == 1;
        GameObject* unit = scene.CreateGameObject("Unit");
        // Ten units to a row, rows 0.4 apart: unit 0 stands at x -4.5, z -10 and unit 499 at x
        // 4.5, z 9.6. As ten is even, each column along z holds one team.
        unit->transform().SetPosition({static_cast<float>(i % 10) - 4.5f, 0.5f, static_cast<float>(i / 10) * 0.4f - 10.0f});
        unit->transform().SetLocalScale(glm::vec3(0.35f));
        unit->AddComponent<MeshRenderer>(MeshKind::Box, isEnemy ? enemy : player);
        GameObject* head = scene.CreateGameObject("Head", &unit->transform());
        // The offset is in the unit's space, which is scaled by 0.35, so the head sits 0.35 above
        // the body's centre.
        head->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        head->AddComponent<MeshRenderer>(MeshKind::Sphere, isEnemy ? enemy : player);
    }
}

void BM_RenderFullLane(benchmark::State& state) {
    // SDL reads these when it starts up, so they must be set before Open. The 1 replaces a value
    // already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Scene scene;
    SdlBackend backend(540, 960);
    std::string error;
    if (!backend.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->transform().SetPosition({0.0f, 12.0f, -20.0f});
    camera->transform().SetRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
    camera->AddComponent<Camera>()->SetMain(true);
    GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform().SetLocalScale({12.0f, 1.0f, 40.0f});
    ground->AddComponent<MeshRenderer>(MeshKind::Plane, std::make_shared<Material>("Ground"));
    AddUnits(scene, static_cast<int>(state.range(0)));
    // Only Render is timed; the scene isn't updated in between, so the same still picture is drawn
    // again.
    for (auto _ : state) backend.Render(scene);
    state.counters["draw_calls"] = RenderStats::DrawCalls();
}
BENCHMARK(BM_RenderFullLane)->Arg(500)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
