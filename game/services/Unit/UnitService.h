#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "cheat-console/ICheatCommandSource.h"
#include "core/DependencyInjection/ITickable.h"
#include "features/Unit/Battlefield.h"
#include "services/Camera/ICameraService.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Map/IMapService.h"
#include "services/UI/IHUDUIService.h"
#include "services/Unit/IUnitService.h"
#include "services/Unit/UnitCheats.h"
#include "services/Unit/UnitServiceSaveData.h"
#include "services/Unit/UnitServiceSettings.h"
#include "services/Unit/WallScoreHistory.h"

namespace Vosk::Services::Runtime {

// The fight: starts and unloads it, stages the win or the loss, and carries out the
// team operations that gates, magic, the opponent and the console act on units with.
// The lane itself, with its units, cannons and wall, is the battlefield it owns.
class UnitService : public IUnitService,
                    public Core::Runtime::ITickable,
                    public CheatConsole::Runtime::ICheatCommandSource {
public:
    static constexpr float WALL_SLIDE_DURATION = 1.5f;
    static constexpr float FIGHT_END_DELAY = 2.2f;
    static constexpr float WALL_SLIDE_TARGET_Z = 13.0f;
    static constexpr float STUN_TIME_OF_PUSH_BACK = 0.5f;
    static constexpr float CLONE_DISTANCE = 1.0f;

    // One fight end as OnFightEnded announced it, for the run's report.
    struct FightResult {
        bool youWon = false;
        bool wasSurrendered = false;
        float time = 0.0f;  // scaled seconds from the start of the fight; 0 when none was running
        std::vector<float> wallScores;  // one per WallScoreHistory::INTERVAL until the fight was decided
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
    void ForgetGate(const Gates::Runtime::Gate* gate) override;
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

    // A cannon's shot: announced, then a unit of the shot's tier at `position`.
    void SpawnUnitFromSpawner(glm::vec3 position, bool isGrande);
    void SpawnEnemyUnitFromSpawner(glm::vec3 position, bool isGrande);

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

    UnitCheats& Cheats() { return _cheats; }
    const std::vector<Units::Runtime::Unit*>& All() const { return _battlefield.All(); }
    const std::vector<Units::Runtime::Unit*>& PlayerUnits() const { return _battlefield.PlayerUnits(); }
    const std::vector<Units::Runtime::Unit*>& EnemyUnits() const { return _battlefield.EnemyUnits(); }
    Units::Runtime::UnitSpawner* PlayerUnitSpawner() const { return _battlefield.PlayerUnitSpawner(); }
    Units::Runtime::UnitSpawner* EnemyUnitSpawner() const { return _battlefield.EnemyUnitSpawner(); }
    Maps::Runtime::WallView* Wall() const { return _battlefield.Wall(); }
    bool IsFighting() const { return _isFighting; }
    bool SpawnersActivated() const { return _battlefield.SpawnersActivated(); }
    bool SpawnersMoving() const { return _battlefield.SpawnersMoving(); }
    const std::vector<FightResult>& FightResults() const { return _fightResults; }
    // The running (or last) fight's wall score so far.
    const WallScoreHistory& WallScores() const { return _wallScores; }
    const SideCounts& PlayerCounts() const { return _playerCounts; }
    const SideCounts& EnemyCounts() const { return _enemyCounts; }
    // The units of the last tick's pushing cluster, in the order they were found.
    const std::vector<Units::Runtime::Unit*>& PushingCluster() const { return _battlefield.PushingCluster(); }
    const UnitServiceSettings* Settings() const { return _settings; }

private:
    Units::Runtime::Battlefield::Callbacks BattlefieldCallbacks();
    void CountSpawned(Units::Runtime::Unit* unit);

    void StageEnd(bool youWon);
    void SlideWall(float targetZ);
    void EndFight(Units::Runtime::FightEndedParams params);
    void UnloadFight();

    std::vector<Units::Runtime::Unit*>& SideList(bool enemies) { return _battlefield.SideList(enemies); }
    // Into a list the service keeps, so a card play allocates nothing once it has grown.
    const std::vector<Units::Runtime::Unit*>& PickRandomUnits(const std::vector<Units::Runtime::Unit*>& side, int count);
    void EndPushPowerBoost(std::uint32_t cast, float pushPower);

    ICameraService* _cameraService = nullptr;
    ICardService* _cardService = nullptr;
    IEnemyAiService* _enemyAiService = nullptr;
    IGameTimerService* _gameTimerService = nullptr;
    IGateService* _gateService = nullptr;
    IHUDUIService* _hudUIService = nullptr;
    IMapService* _mapService = nullptr;
    UnitServiceSettings* _settings = nullptr;

    UnitServiceSaveData _saveData;
    Units::Runtime::Battlefield _battlefield;
    UnitCheats _cheats;

    bool _isFighting = false;
    float _fightStartTime = 0.0f;
    WallScoreHistory _wallScores;
    std::vector<FightResult> _fightResults;
    SideCounts _playerCounts;
    SideCounts _enemyCounts;

    // The units each running push-power cast boosted. The boost ends on these
    // only; a unit whose object was reused for a new unit in the meantime is
    // told apart by its generation.
    struct Boosted {
        Units::Runtime::Unit* unit;
        std::uint32_t generation;
        std::uint32_t cast;
    };
    std::vector<Boosted> _boosted;
    std::uint32_t _pushPowerCasts = 0;
    std::vector<Units::Runtime::Unit*> _picked;
    struct Ranked {
        Units::Runtime::Unit* unit;
        std::size_t place;
    };
    std::vector<Ranked> _ranked;
};

}  // namespace Vosk::Services::Runtime
