/*
 * Declares a battle service that holds no battle but can be used through IUnitService like the
 * real one. Its only state of its own is an empty model list, which it hands out by reference.
 */
#pragma once
#include "services/Unit/IUnitService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockUnitService : public IUnitService {
public:
    void HandleDependenciesInjected() override;
    // The reference points into this object, so it must not be used after the service is gone. A
    // caller that indexes tiers has to check the size first.
    const std::vector<Units::Runtime::UnitModel*>& UnitModels() const override;
    void InitSpawners(Units::Runtime::UnitSpawnerView* playerUnitSpawner,
                      Units::Runtime::UnitSpawnerView* enemyUnitSpawner,
                      Maps::Runtime::WallView* wallView) override;
    void ForgetGate(const Gates::Runtime::Gate* gate) override;
    // Makes no copies, so passing a multiplying gate leaves the number of units as it was.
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
    // Gives the origin whatever is asked, so the result does not tell whether a point was found.
    glm::vec3 FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) override;

private:
    // Stays empty; it gives UnitModels something with a lasting address to return.
    std::vector<Units::Runtime::UnitModel*> _unitModels;
};

}  // namespace Vosk::Services::Runtime
