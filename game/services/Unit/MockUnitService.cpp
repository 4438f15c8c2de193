#include "services/Unit/MockUnitService.h"

namespace Vosk::Services::Runtime {

void MockUnitService::HandleDependenciesInjected() {}

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnYourUnitSpawned() {
    return _onYourUnitSpawned;
}

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnEnemyUnitSpawned() {
    return _onEnemyUnitSpawned;
}

Engine::Event<Maps::Runtime::WallView*, float>& MockUnitService::OnWallMoved() {
    return _onWallMoved;
}

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnYourUnitDied() { return _onYourUnitDied; }

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnEnemyUnitDied() {
    return _onEnemyUnitDied;
}

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnUnitMultiplied() {
    return _onUnitMultiplied;
}

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnUnitSpedUp() { return _onUnitSpedUp; }

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnUnitHealedUp() { return _onUnitHealedUp; }

Engine::Event<Units::Runtime::Unit*>& MockUnitService::OnSniperShoot() { return _onSniperShoot; }

Engine::Event<Maps::Runtime::WallView*>& MockUnitService::OnBombExplode() { return _onBombExplode; }

Engine::Event<Units::Runtime::FightEndedParams>& MockUnitService::OnFightEnded() {
    return _onFightEnded;
}

const std::vector<Units::Runtime::UnitModel*>& MockUnitService::UnitModels() const {
    return _unitModels;
}

Engine::Event<Units::Runtime::UnitSpawnerView*>& MockUnitService::OnYourCannonShoot() {
    return _onYourCannonShoot;
}

Engine::Event<Units::Runtime::UnitSpawnerView*>& MockUnitService::OnEnemyCannonShoot() {
    return _onEnemyCannonShoot;
}

Engine::Event<Units::Runtime::UnitSpawner*>& MockUnitService::OnUnitSpawnerOverclock() {
    return _onUnitSpawnerOverclock;
}

void MockUnitService::InitSpawners(Units::Runtime::UnitSpawnerView*,
                                   Units::Runtime::UnitSpawnerView*, Maps::Runtime::WallView*) {}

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

glm::vec3 MockUnitService::FindPointWithNPlayerUnits(int, float) { return glm::vec3(0.0f); }

}  // namespace Vosk::Services::Runtime
