/*
 * Answers the battle interface without a battle: its commands return at once and leave their
 * arguments untouched, while its two queries give an empty list and the origin. A fight started
 * here never ends, so code that waits for the end of a fight waits for good.
 */
#include "services/Unit/MockUnitService.h"

namespace Vosk::Services::Runtime {

void MockUnitService::HandleDependenciesInjected() {}

const std::vector<Units::Runtime::UnitModel*>& MockUnitService::UnitModels() const {
    // The caller gets a reference, so the list has to be a member; nothing adds to it.
    return _unitModels;
}

void MockUnitService::InitSpawners(Units::Runtime::UnitSpawnerView*,
                                   Units::Runtime::UnitSpawnerView*, Maps::Runtime::WallView*) {}

void MockUnitService::ForgetGate(const Gates::Runtime::Gate*) {}

void MockUnitService::SpawnUnitCopies(Units::Runtime::Unit*, Gates::Runtime::Gate*,
                                      const std::vector<glm::vec3>&) {}

void MockUnitService::Surrender() {}

void MockUnitService::StartFight() {}

void MockUnitService::KillAllWithinSqrRange(glm::vec3, float, bool) {}

void MockUnitService::TemporarilyIncreasePushPowerOfUnits(float, float, bool) {}

void MockUnitService::AddHealthToRandomUnits(int, float, bool) {}

void MockUnitService::SpeedUpUnitSpawner(float, float, bool) {}

void MockUnitService::CloneRandomUnits(int, bool) {}

void MockUnitService::MoveUnitsWithinSqrRangeBack(glm::vec3, float, float, float, bool) {}

void MockUnitService::DamageStrongestUnits(int, float, bool) {}

void MockUnitService::HandleTutorialStepFinished(int) {}

// The real search gives the same origin when no point qualifies.
glm::vec3 MockUnitService::FindPointWithNPlayerUnits(int, float) { return glm::vec3(0.0f); }

}  // namespace Vosk::Services::Runtime
