/*
 * Turns frame time into numbered shots: Tick moves the view and runs the countdown, which on
 * reaching zero restarts and calls the spawn callback with the view's position. The settings are
 * one static pointer shared by all spawners, so InitStatic must come before any countdown.
 */
#include "features/Unit/UnitSpawner.h"

#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerView.h"

namespace Vosk::Units::Runtime {

UnitSpawnerSettings* UnitSpawner::_settings = nullptr;

void UnitSpawner::InitStatic(UnitSpawnerSettings* settings) { _settings = settings; }

UnitSpawner::UnitSpawner(UnitSpawnerView* view, SpawnUnit spawnUnit)
    : _view(view), _spawnUnit(std::move(spawnUnit)) {}

void UnitSpawner::Tick(float deltaTime, bool isMoving) {
    if (isMoving) _view->Tick(deltaTime);
    if (_isActive) DecreaseSpawnTimer(deltaTime);
}

void UnitSpawner::DecreaseSpawnTimer(float deltaTime) {
    // The timer starts at 0, so the first countdown with positive time fires at once.
    _spawnTimer -= deltaTime;
    if (_spawnTimer > 0.0f) {
        _view->UpdateSpawnTimer(_spawnTimer);
        return;
    }
    // The overshoot is dropped: a long frame never fires twice.
    _spawnTimer = SpawnTime();
    // Counted before the test below, so with a frequency of 5, shots 5 and 10 are grande.
    ++_spawnCounter;
    if (_spawnUnit) _spawnUnit(_view->SpawnPosition(), _spawnCounter % _settings->GrandeUnitFrequency() == 0);
}

void UnitSpawner::UpdateGrandeUnitSpawnTime() {
    const int frequency = _settings->GrandeUnitFrequency();
    _view->UpdateGrandeUnitSpawnTime(static_cast<float>(_spawnCounter % frequency) / static_cast<float>(frequency));
}

void UnitSpawner::HandleFlowSpent(float amount) {
    _flowSpent += amount;
    const glm::vec2 rule = _settings->EveryXFlowSpentDecreasesSpawnTimeByY();
    if (_flowSpent < rule.x) return;
    // The rest carries over: with a rule of (10, 0.1), payments of 7 and 7 leave 4 and shorten the
    // interval by 0.1.
    _flowSpent -= rule.x;
    _spawnTimeDecrease += rule.y;
}

void UnitSpawner::SetSpawnTime(float value) { _settings->SetSpawnTime(value); }

void UnitSpawner::SetGrandeUnitFrequency(int value) { _settings->SetGrandeUnitFrequency(value); }

float UnitSpawner::SpawnTime() const { return _settings->SpawnTime() - _spawnTimeDecrease; }

}  // namespace Vosk::Units::Runtime
