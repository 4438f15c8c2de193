#pragma once
#include "services/Unit/IUnitService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockUnitService : public IUnitService {
public:
    void HandleDependenciesInjected() override;
    Engine::Event<Units::Runtime::Unit*>& OnYourUnitSpawned() override;
    Engine::Event<Units::Runtime::Unit*>& OnEnemyUnitSpawned() override;
    Engine::Event<Maps::Runtime::WallView*, float>& OnWallMoved() override;
    Engine::Event<Units::Runtime::Unit*>& OnYourUnitDied() override;
    Engine::Event<Units::Runtime::Unit*>& OnEnemyUnitDied() override;
    Engine::Event<Units::Runtime::Unit*>& OnUnitMultiplied() override;
    Engine::Event<Units::Runtime::Unit*>& OnUnitSpedUp() override;
    Engine::Event<Units::Runtime::Unit*>& OnUnitHealedUp() override;
    Engine::Event<Units::Runtime::Unit*>& OnSniperShoot() override;
    Engine::Event<Maps::Runtime::WallView*>& OnBombExplode() override;
    Engine::Event<Units::Runtime::FightEndedParams>& OnFightEnded() override;
    const std::vector<Units::Runtime::UnitModel*>& UnitModels() const override;
    Engine::Event<Units::Runtime::UnitSpawnerView*>& OnYourCannonShoot() override;
    Engine::Event<Units::Runtime::UnitSpawnerView*>& OnEnemyCannonShoot() override;
    Engine::Event<Units::Runtime::UnitSpawner*>& OnUnitSpawnerOverclock() override;
    void InitSpawners(Units::Runtime::UnitSpawnerView* playerUnitSpawner,
                      Units::Runtime::UnitSpawnerView* enemyUnitSpawner,
                      Maps::Runtime::WallView* wallView) override;
    void SpawnUnitCopies(Units::Runtime::Unit* original, Gates::Runtime::Gate* gate,
                         const std::vector<glm::vec3>& positions) override;
    void Surrender() override;
    void StartFight() override;
    void KillAllWithinSqrRange(glm::vec3 position, float sqrRange,
                               bool isPlayerPerforming) override;
    void TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration,
                                             bool isPlayerPerforming) override;
    void AddHealthToRandomUnits(int numberOfUnits, float health, bool isPlayerPerforming) override;
    void SpeedUpUnitSpawner(float duration, float speedMultiplier,
                            bool isPlayerPerforming) override;
    void CloneRandomUnits(int numberOfUnits, bool isPlayerPerforming) override;
    void MoveUnitsWithinSqrRangeBack(glm::vec3 position, float sqrRange, float pushSpeed,
                                     float damagePerSecond, bool isPlayerPerforming) override;
    void DamageStrongestUnits(int numberOfUnits, float health, bool isPlayerPerforming) override;
    void HandleTutorialStepFinished(int step) override;
    glm::vec3 FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) override;

private:
    Engine::Event<Units::Runtime::Unit*> _onYourUnitSpawned;
    Engine::Event<Units::Runtime::Unit*> _onEnemyUnitSpawned;
    Engine::Event<Maps::Runtime::WallView*, float> _onWallMoved;
    Engine::Event<Units::Runtime::Unit*> _onYourUnitDied;
    Engine::Event<Units::Runtime::Unit*> _onEnemyUnitDied;
    Engine::Event<Units::Runtime::Unit*> _onUnitMultiplied;
    Engine::Event<Units::Runtime::Unit*> _onUnitSpedUp;
    Engine::Event<Units::Runtime::Unit*> _onUnitHealedUp;
    Engine::Event<Units::Runtime::Unit*> _onSniperShoot;
    Engine::Event<Maps::Runtime::WallView*> _onBombExplode;
    Engine::Event<Units::Runtime::FightEndedParams> _onFightEnded;
    std::vector<Units::Runtime::UnitModel*> _unitModels;
    Engine::Event<Units::Runtime::UnitSpawnerView*> _onYourCannonShoot;
    Engine::Event<Units::Runtime::UnitSpawnerView*> _onEnemyCannonShoot;
    Engine::Event<Units::Runtime::UnitSpawner*> _onUnitSpawnerOverclock;
};

}  // namespace Vosk::Services::Runtime
