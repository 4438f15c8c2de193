#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "cheat-console/ICheatCommandSource.h"
#include "core/DependencyInjection/ITickable.h"
#include "features/Unit/PushingClusterSearch.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Map/IMapService.h"
#include "services/UI/IHUDUIService.h"
#include "services/Unit/IUnitService.h"
#include "services/Unit/UnitServiceSaveData.h"
#include "services/Unit/UnitServiceSettings.h"

namespace Vosk::Services::Runtime {

class CameraService;

// The fight: owns every unit on the lane and both cannons, moves the units,
// turns the push of the units chained to the wall into wall movement, stages
// the win or the loss and unloads the fight. Gates, magic, the opponent and
// the console act on units only through the team operations here.
class UnitService : public IUnitService,
                    public Core::Runtime::ITickable,
                    public CheatConsole::Runtime::ICheatCommandSource {
public:
    // Reach of the wall for units that press on it, and for units it carries along.
    static constexpr float WALL_CONTACT_SQR_DISTANCE = 0.5f;
    static constexpr float WALL_FOLLOW_SQR_DISTANCE = 1.0f;
    // Pushing costs this much health per second.
    static constexpr float PUSH_DAMAGE_PER_SECOND = 1.0f;
    // A unit this far past the wall has run around it and is removed.
    static constexpr float RUN_PAST_WALL_DISTANCE = 1.0f;
    static constexpr float RUN_PAST_WALL_DAMAGE = 1000.0f;
    static constexpr float WALL_SLIDE_DURATION = 1.5f;
    static constexpr float FIGHT_END_DELAY = 2.2f;
    static constexpr float WALL_SLIDE_TARGET_Z = 13.0f;
    static constexpr float STUN_TIME_OF_PUSH_BACK = 0.5f;
    static constexpr float CLONE_DISTANCE = 1.0f;
    static constexpr float CHEAT_SPAWN_HALF_WIDTH = 5.0f;

    // One fight end as OnFightEnded announced it, for the run's report.
    struct FightResult {
        bool youWon = false;
        bool wasSurrendered = false;
        float time = 0.0f;  // scaled seconds from the start of the fight; 0 when none was running
    };
    struct SideCounts {
        std::int64_t spawned = 0;
        std::int64_t died = 0;
    };

    UnitService();
    ~UnitService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    const std::vector<Units::Runtime::UnitModel*>& UnitModels() const override;

    void InitSpawners(Units::Runtime::UnitSpawnerView* playerUnitSpawner,
                      Units::Runtime::UnitSpawnerView* enemyUnitSpawner, Maps::Runtime::WallView* wallView) override;
    void SpawnUnitCopies(Units::Runtime::Unit* original, Gates::Runtime::Gate* gate,
                         const std::vector<glm::vec3>& positions) override;
    void Surrender() override;
    void StartFight() override;
    void KillAllWithinSqrRange(glm::vec3 position, float sqrRange, bool isPlayerPerforming) override;
    void TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration, bool isPlayerPerforming) override;
    void AddHealthToRandomUnits(int numberOfUnits, float health, bool isPlayerPerforming) override;
    void SpeedUpUnitSpawner(float duration, float speedMultiplier, bool isPlayerPerforming) override;
    void CloneRandomUnits(int numberOfUnits, bool isPlayerPerforming) override;
    void MoveUnitsWithinSqrRangeBack(glm::vec3 position, float sqrRange, float pushSpeed, float damagePerSecond,
                                     bool isPlayerPerforming) override;
    void DamageStrongestUnits(int numberOfUnits, float health, bool isPlayerPerforming) override;
    void HandleTutorialStepFinished(int step) override;
    glm::vec3 FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) override;

    void Tick(float deltaTime, float unscaledDeltaTime) override;

    // Console commands.
    void SetUnitSpawnerTierCheat(int index);
    void SetWallSpeedCheat(float value);
    void SpawnUnitsCheat(int value);
    void SpawnEnemyUnitsCheat(int value);
    void SpawnGrandeUnitsCheat(int value);
    void SpawnGrandeEnemyUnitsCheat(int value);
    void SetUnitSpeedCheat(float value);
    void SpeedUpUnitsCheat(float value, int team);
    void ResetUnitSpeedCheat();
    void SetUnitHealthCheat(float value);
    void AddHealthToUnitsCheat(float value, int team, int unitType = 0);
    void ResetUnitHealthCheat();
    void SetUnitPushPowerCheat(float value);
    void ResetUnitPushPower();
    void AddPushPowerToUnitsCheat(float value, int team, int unitType = 0);
    void SetSpawnerTimeCheat(float value, int team);
    void SetGrandeSpawnerTimeCheat(int value, int team);

    // Handlers the cannons, the wall, the units and the other services call back.
    void HandleFlowSpent(float amount);
    void HandleTimerEnded();
    void HandleUnitDied(Units::Runtime::Unit* unit);
    void HandleUnitSpedUp(Units::Runtime::Unit* unit);
    void HandleWallMoved(glm::vec3 delta);
    void HandleWon();
    void HandleLost();

    // A unit of `model` on the field at `position`, announced as spawned: the
    // path of every shot, also how tests and benchmarks fill the lane.
    Units::Runtime::Unit* SpawnUnit(Units::Runtime::UnitModel* model, glm::vec3 position);

    const std::vector<Units::Runtime::Unit*>& All() const { return _all; }
    const std::vector<Units::Runtime::Unit*>& PlayerUnits() const { return _playerUnits; }
    const std::vector<Units::Runtime::Unit*>& EnemyUnits() const { return _enemyUnits; }
    Units::Runtime::UnitSpawner* PlayerUnitSpawner() const { return _playerUnitSpawner.get(); }
    Units::Runtime::UnitSpawner* EnemyUnitSpawner() const { return _enemyUnitSpawner.get(); }
    Maps::Runtime::WallView* Wall() const { return _wallView; }
    bool IsFighting() const { return _isFighting; }
    bool SpawnersActivated() const { return _spawnersActivated; }
    bool SpawnersMoving() const { return _spawnersMoving; }
    const std::vector<FightResult>& FightResults() const { return _fightResults; }
    const SideCounts& PlayerCounts() const { return _playerCounts; }
    const SideCounts& EnemyCounts() const { return _enemyCounts; }
    // The units of the last tick's pushing cluster, in the order they were found.
    const std::vector<Units::Runtime::Unit*>& PushingCluster() const { return _cluster; }
    const UnitServiceSettings* Settings() const { return _settings; }

private:
    void WarmPools();
    void SpawnUnitFromSpawner(glm::vec3 position, bool isGrande);
    void SpawnEnemyUnitFromSpawner(glm::vec3 position, bool isGrande);
    Units::Runtime::UnitModel* PlayerShotModel(bool isGrande);
    void AddToField(Units::Runtime::Unit* unit);
    void MakeCopy(Units::Runtime::Unit* original, glm::vec3 position);

    void TickSpawners(float deltaTime);
    void MoveUnits(float deltaTime);
    void MoveUnit(Units::Runtime::Unit& unit, float deltaTime, float wallZ);
    void FindPushingCluster();
    void PushWall(float deltaTime);
    void ApplyAnimations();

    void StageEnd(bool youWon);
    void SlideWall(float targetZ);
    void EndFight(Units::Runtime::FightEndedParams params);
    void UnloadFight();

    std::vector<Units::Runtime::Unit*>& SideList(bool enemies) { return enemies ? _enemyUnits : _playerUnits; }
    std::vector<Units::Runtime::Unit*> PickRandomUnits(const std::vector<Units::Runtime::Unit*>& side, int count) const;
    Units::Runtime::UnitSpawnerView* FindCannonView(const char* nameFragment) const;
    void CheatShots(const char* nameFragment, int count, bool enemies, bool isGrande);
    template <class Action>
    void ForEachSelectedUnit(int team, int unitType, Action action);

    CameraService* _cameraService = nullptr;
    ICardService* _cardService = nullptr;
    IEnemyAiService* _enemyAiService = nullptr;
    IGameTimerService* _gameTimerService = nullptr;
    IGateService* _gateService = nullptr;
    IHUDUIService* _hudUIService = nullptr;
    IMapService* _mapService = nullptr;
    UnitServiceSettings* _settings = nullptr;

    UnitServiceSaveData _saveData;
    std::vector<Units::Runtime::Unit*> _all;
    std::vector<Units::Runtime::Unit*> _playerUnits;
    std::vector<Units::Runtime::Unit*> _enemyUnits;
    std::unique_ptr<Units::Runtime::UnitSpawner> _playerUnitSpawner;
    std::unique_ptr<Units::Runtime::UnitSpawner> _enemyUnitSpawner;
    Maps::Runtime::WallView* _wallView = nullptr;
    bool _spawnersActivated = true;
    bool _spawnersMoving = true;

    bool _isHealthOverridden = false;
    float _healthOverrideValue = 0.0f;
    bool _isSpeedOverridden = false;
    float _speedOverrideValue = 0.0f;
    bool _isPushPowerOverridden = false;
    float _pushPowerOverrideValue = 0.0f;
    bool _isUnitSpawnerTierOverridden = false;
    int _indexOfUnitSpawnerTierOverridden = 0;
    // Player shots under overrides use copies of the tier row. One copy serves
    // every shot until an override changes; old copies stay for the whole run
    // because the units shot with them keep pointing at their model.
    std::vector<std::vector<std::unique_ptr<Units::Runtime::UnitModel>>> _overriddenRows;
    bool _overriddenRowStale = true;


    // Reused every tick so that a fight frame allocates nothing.
    Units::Runtime::PushingClusterSearch _clusterSearch;
    std::vector<glm::vec3> _positions;
    std::vector<std::uint8_t> _eligible;
    std::vector<int> _contacts;
    std::vector<int> _clusterIndices;
    std::vector<Units::Runtime::Unit*> _cluster;

    bool _isFighting = false;
    float _fightStartTime = 0.0f;
    std::vector<FightResult> _fightResults;
    SideCounts _playerCounts;
    SideCounts _enemyCounts;
};

}  // namespace Vosk::Services::Runtime
