#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitSettings.h"
#include "installers/AppInstaller.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Unit/UnitService.h"
#include "services/Unit/UnitServiceSettings.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Random.h"

namespace Vosk::Bench {

// The shipped game headless, in a fight; the benchmarks drive its battle service.
// One game per process: the engine's statics (pools, templates, console) are the run's.
struct BenchGame {
    // Ground one unit takes in a packed queue, in square metres.
    static constexpr float SHOT_CROWD_AREA_PER_UNIT = 1.1f;

    static BenchGame& Shared() {
        static BenchGame game;
        return game;
    }

    // A fresh fight on a fresh map, the previous one surrendered.
    void Restart() {
        service->Surrender();
        service->StartFight();
    }

    explicit BenchGame(std::uint64_t seed = 1) : BenchGame(std::make_unique<Engine::HeadlessBackend>(), seed) {}

    // The game on `backend`, which must be open.
    BenchGame(std::unique_ptr<Engine::Backend> backend, std::uint64_t seed) : backend(std::move(backend)) {
        App::GameOptions options;
        options.headless = true;
        options.seed = seed;
        options.seedGiven = true;
        options.fight = true;
        options.assetsDir = WALLRUSH_SOURCE_ASSETS;
        // A folder of this run's own: saved progress from earlier runs (or a
        // benchmark running beside this one) would change the arena and the opponent.
        dataDir = std::filesystem::temp_directory_path() /
                  ("wallrush-bench-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
        options.dataDir = dataDir.string();
        game = std::make_unique<App::Game>(options);
        std::string error;
        if (!game->Start(*this->backend, error)) throw std::runtime_error(error);
        service = dynamic_cast<Services::Runtime::UnitService*>(game->Installer().UnitService());
    }

    ~BenchGame() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // A still wall and silent cannons; `count` units of both sides queued in lanes against the wall.
    void Crowd(int count) {
        Silence();
        constexpr int LANES = 10;
        for (int i = 0; i < count; ++i) {
            const bool enemy = i % 2 == 1;
            const int place = i / 2;
            const float x = static_cast<float>(place % LANES) - 4.5f;
            const float z = (1.0f + static_cast<float>(place / LANES) * 1.0f) * (enemy ? 1.0f : -1.0f);
            Place(enemy, {x, 0.0f, z});
        }
    }

    // Winds the fight clock back to the start, so a long run never reaches the
    // end of the overtime, where the fight is decided and the field cleared.
    void HoldClock() { game->Installer().GameTimerService()->StartTimer(); }

    void Silence() {
        service->HandleTutorialStepFinished(0);
        service->Cheats().SetWallSpeedCheat(0.0f);
    }

    Units::Runtime::Unit* Place(bool enemy, glm::vec3 position) {
        const auto& settings = *service->Settings()->UnitSettings();
        Units::Runtime::Unit* unit = service->SpawnUnit(enemy ? settings.EnemyTiers()[0] : settings.Tiers()[0], position);
        // Pushing costs health: enough that nobody dies while the benchmark runs.
        unit->AddHealth(1e9f);
        return unit;
    }

    // `count` units of both sides strewn across the lane as the cannons strew
    // their shots, as densely as a queue packs them, for the physics to settle.
    void ShotCrowd(int count) {
        Silence();
        Strew(count);
    }

    void Strew(int count) {
        const float width = 2.0f * Services::Runtime::UnitCheats::CHEAT_SPAWN_HALF_WIDTH;
        const float depth = static_cast<float>(count / 2) / width * SHOT_CROWD_AREA_PER_UNIT;
        Engine::Random::InitState(7);
        for (int i = 0; i < count; ++i) {
            const bool enemy = i % 2 == 1;
            const float x = Engine::Random::Range(-0.5f * width, 0.5f * width);
            const float z = (1.0f + Engine::Random::Range(0.0f, depth)) * (enemy ? 1.0f : -1.0f);
            Place(enemy, {x, 0.0f, z});
        }
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Backend> backend;
    std::unique_ptr<App::Game> game;
    Services::Runtime::UnitService* service = nullptr;
};

}  // namespace Vosk::Bench
