/*
 * Sets up a battle that tests can step by hand: the real UnitService on a small lane, with the
 * shipped unit records and mocks for its other services. The BattleFixture constructor registers
 * templates, builds the lane, fills the service's injection slots and then links the map mock back
 * to the service. From then on, LoadMap on that mock passes the lane's spawners and wall to
 * InitSpawners. Tests start a fight or spawn units directly and move time on with Frame, which
 * drives the static clock, physics, tick service and routine runner.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/UnitTemplates.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitView.h"
#include "installers/LoadedAppConfig.h"
#include "services/Cards/MockCardService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/MockGateService.h"
#include "services/Map/MockMapService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Unit/UnitService.h"
#include "services/Unit/UnitServiceSettings.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Tests {

// The shipped unit records; tests change the shared models where a number matters.
struct ShippedUnitRecords {
    ShippedUnitRecords() : loaded(Installers::Runtime::LoadAppConfig(WALLRUSH_SOURCE_ASSETS)) {
        // Points into the database held by the loaded config, so it is valid only as long as that
        // member lives.
        settings = &loaded.database->Get<Services::Runtime::UnitServiceSettings>("CFG_UnitServiceSettings");
    }
    // Returns the record itself, not a copy, so a test's change lasts as long as these records.
    // Tiers count from 0 and the index is not checked here.
    Units::Runtime::UnitModel& Player(int tier) const { return *settings->UnitSettings()->Tiers()[tier]; }
    Units::Runtime::UnitModel& Enemy(int tier) const { return *settings->UnitSettings()->EnemyTiers()[tier]; }

    Installers::Runtime::LoadedAppConfig loaded;
    Services::Runtime::UnitServiceSettings* settings = nullptr;
};

// Grids that end at z -5 (player) and 5 (opponent); loading hands the test lane to the battle.
class LaneMapService : public Services::Runtime::MockMapService {
public:
    void LoadMap() override {
        ++loads;
        // Until the fixture has set both pointers, a load is only counted and no spawners are
        // handed over.
        if (battle && map) battle->InitSpawners(map->UnitSpawnerView(), map->EnemyUnitSpawnerView(), map->WallView());
    }
    void UnloadMap() override { ++unloads; }
    bool IsPositionInGridArea(glm::vec3 p, bool isPlayerGrid) override {
        // The borders belong to the grids: z -5 is the player's and z 5 the opponent's, while
        // anything between is in neither. Only z counts, so a point far off to the side still
        // passes.
        return isPlayerGrid ? p.z <= -5.0f : p.z >= 5.0f;
    }

    Services::Runtime::UnitService* battle = nullptr;
    Maps::Runtime::MapView* map = nullptr;
    int loads = 0;
    int unloads = 0;
};

// Notes the gate calls by name in the order they arrive, so a test can check both which were made
// and their sequence.
class RecordingGateService : public Services::Runtime::MockGateService {
public:
    void DestroyAll() override { calls.push_back("DestroyAll"); }
    void DestroyAllEnemyGates() override { calls.push_back("DestroyAllEnemyGates"); }
    void DestroyAllPlayerGates() override { calls.push_back("DestroyAllPlayerGates"); }
    void LetGoOfMouseGate() override { calls.push_back("LetGoOfMouseGate"); }
    std::vector<std::string> calls;
};

// The real battle service on the test lane (with the shipped cannons), its
// other services null objects. `Frame` runs one frame in the engine's order.
struct BattleFixture {
    BattleFixture() {
        // The lane places the cannons only when their templates exist.
        Content::Runtime::RegisterUnitTemplates(records.settings->UnitLooks(), records.settings->CannonLooks());
        map = std::make_unique<MapFixture>(LANE);
        Core::Runtime::InjectedFields fields;
        // The service lists its slots here, and the indices below follow the order of that list.
        // Adding or moving an injected field in the service means renumbering them.
        service.DeclareInjectedFields(fields);
        // The cast to the interface comes first because the address of an interface part can
        // differ from that of the whole object.
        fields.Fields()[1].setRaw(static_cast<Services::Runtime::ICardService*>(&cards));
        fields.Fields()[2].setRaw(static_cast<Services::Runtime::IEnemyAiService*>(&enemyAi));
        fields.Fields()[3].setRaw(static_cast<Services::Runtime::IGameTimerService*>(&timer));
        fields.Fields()[4].setRaw(static_cast<Services::Runtime::IGateService*>(&gates));
        fields.Fields()[5].setRaw(static_cast<Services::Runtime::IHUDUIService*>(&hud));
        fields.Fields()[6].setRaw(static_cast<Services::Runtime::IMapService*>(&mapService));
        fields.Fields()[7].setRaw(records.settings);
        // Runs after the slots are filled, since the service may use its dependencies from here
        // on.
        service.HandleDependenciesInjected();
        mapService.battle = &service;
        mapService.map = map->map;
    }

    // Spawners and wall of the lane, as a fight start would hand them over.
    void StartFight() { service.StartFight(); }

    // The clock moves first so that DeltaTime below belongs to this frame. Physics steps before
    // the tick service, so ticks see the bodies where this frame put them, and routines run last.
    // The ticks get the clock's delta and the raw dt as separate values.
    void Frame(float dt = 1.0f / 60.0f) {
        Engine::Time::Advance(dt);
        Engine::Physics::Step(dt);
        Core::Runtime::TickService::Tick(Engine::Time::DeltaTime(), dt);
        Core::Runtime::VoskRoutineRunner::Tick(Engine::Time::DeltaTime());
    }
    // With the default step, 60 frames are one second of battle.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    Units::Runtime::Unit* SpawnPlayer(glm::vec3 position, int tier = 0) { return Spawn(records.Player(tier), position); }
    Units::Runtime::Unit* SpawnEnemy(glm::vec3 position, int tier = 0) { return Spawn(records.Enemy(tier), position); }
    Units::Runtime::Unit* Spawn(Units::Runtime::UnitModel& model, glm::vec3 position) {
        return service.SpawnUnit(&model, position);
    }
    // Reads the position from the view, so the unit must still have one.
    static glm::vec3 Position(const Units::Runtime::Unit* unit) { return unit->View()->transform().Position(); }
    Maps::Runtime::WallView& Wall() const { return *map->wall; }
    float WallZ() const { return map->wall->transform().Position().z; }

    // The innermost rows at z -5 and 5 match the grid borders in LaneMapService. The wall is 1
    // deep and stands at z 0, so its faces lie at -0.5 and 0.5.
    static constexpr const char* LANE = R"({
      "_laneLength": 28, "_laneWidth": 16,
      "_wallPosition": [0, 1, 0], "_wallSize": [10, 2, 1],
      "_finishLineZ": 10.5, "_finishLineDepth": 0.2,
      "_playerCannonPosition": [0, 0, -12.5], "_enemyCannonPosition": [0, 0, 12.5],
      "_playerRowsZ": [-9, -7, -5], "_enemyRowsZ": [9, 7, 5], "_cellsX": [-2, 0, 2]
    })";

    // Member order matters: the service is declared last and so destroyed first, while the mocks,
    // lane and records it points to still exist. The lane is held by pointer because it can be
    // built only after the templates are registered.
    ShippedUnitRecords records;
    std::unique_ptr<MapFixture> map;
    Services::Runtime::MockCardService cards;
    Services::Runtime::MockEnemyAiService enemyAi;
    Services::Runtime::MockGameTimerService timer;
    RecordingGateService gates;
    Services::Runtime::MockHUDUIService hud;
    LaneMapService mapService;
    Services::Runtime::UnitService service;
};

}  // namespace Vosk::Tests
