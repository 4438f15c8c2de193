#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Gates/GateForward.h"
#include "features/Map/MapForward.h"
#include "features/Unit/FightEndedParams.h"
#include "features/Unit/UnitForward.h"
#include "services/Unit/UnitServiceEvents.h"

namespace Vosk::Services::Runtime {

// The battle: both cannons, every unit on the lane, the wall's push and the fight's end.
// Gates, magic, the opponent and the console change units only through the team operations here.
class IUnitService : public Core::Runtime::IVoskService, public UnitServiceEvents {
public:
    virtual const std::vector<Units::Runtime::UnitModel*>& UnitModels() const = 0;
    virtual void InitSpawners(Units::Runtime::UnitSpawnerView* playerUnitSpawner,
                              Units::Runtime::UnitSpawnerView* enemyUnitSpawner,
                              Maps::Runtime::WallView* wallView) = 0;
    // Every unit on the field forgets having passed `gate`, which is gone and is about to be used again.
    virtual void ForgetGate(const Gates::Runtime::Gate* gate) = 0;
    // The gate that multiplied the unit; the copies do not depend on it.
    virtual void SpawnUnitCopies(Units::Runtime::Unit* original, Gates::Runtime::Gate* gate,
                                 const std::vector<glm::vec3>& positions) = 0;
    virtual void Surrender() = 0;
    virtual void StartFight() = 0;
    virtual void KillAllWithinSqrRange(glm::vec3 position, float sqrRange,
                                       bool isPlayerPerforming) = 0;
    virtual void TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration,
                                                     bool isPlayerPerforming) = 0;
    virtual void AddHealthToRandomUnits(int numberOfUnits, float health,
                                        bool isPlayerPerforming) = 0;
    virtual void SpeedUpUnitSpawner(float duration, float speedMultiplier,
                                    bool isPlayerPerforming) = 0;
    virtual void CloneRandomUnits(int numberOfUnits, bool isPlayerPerforming) = 0;
    virtual void MoveUnitsWithinSqrRangeBack(glm::vec3 position, float sqrRange, float pushSpeed,
                                             float damagePerSecond, bool isPlayerPerforming) = 0;
    virtual void DamageStrongestUnits(int numberOfUnits, float health, bool isPlayerPerforming) = 0;
    virtual void HandleTutorialStepFinished(int step) = 0;
    virtual glm::vec3 FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) = 0;
};

}  // namespace Vosk::Services::Runtime
