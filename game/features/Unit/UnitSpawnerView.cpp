/*
 * Moves the cannon along x and passes the spawner's timing on to its animation and slider. Random
 * turns and collisions both go through SwitchDirection, which also starts the delay that holds
 * back the next random turn. The settings are a static pointer shared by all views, so InitStatic
 * must run before Tick.
 */
#include "features/Unit/UnitSpawnerView.h"

#include <algorithm>

#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/SliderUIView.h"
#include "features/Unit/UnitSpawnerViewSettings.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {

UnitSpawnerViewSettings* UnitSpawnerView::_settings = nullptr;

void UnitSpawnerView::InitStatic(UnitSpawnerViewSettings* settings) { _settings = settings; }

void UnitSpawnerView::Awake() {
    _currentDirection = Engine::Random::Range(0.0f, 1.0f) < 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
}

void UnitSpawnerView::OnCollisionEnter(Engine::Collider&) { SwitchDirection(); }

void UnitSpawnerView::Tick(float deltaTime) {
    const float maxX = _settings->MaxXPosition();
    glm::vec3 position = transform().Position() + _currentDirection * _settings->MovementSpeed() * deltaTime;
    // The clamp leaves the direction alone: at the edge the cannon stands still until a turn sends
    // it back.
    position.x = std::clamp(position.x, -maxX, maxX);
    transform().SetPosition(position);
    if (_noTurnTimer > 0.0f) {
        _noTurnTimer -= deltaTime;
        return;
    }
    // The roll is made per frame, not per second: at a chance of 0.02 a turn comes after about 50
    // frames on average.
    if (Engine::Random::Range(0.0f, 1.0f) <= _settings->PerFrameTurnChance()) SwitchDirection();
}

void UnitSpawnerView::SwitchDirection() {
    _currentDirection = -_currentDirection;
    const glm::vec2 delay = _settings->AfterTurnMinMaxDelay();
    _noTurnTimer = Engine::Random::Range(delay.x, delay.y);
}

void UnitSpawnerView::UpdateSpawnTimer(float spawnTimer) {
    if (spawnTimer <= _parts.animationDuration && _parts.animatorPlayer) _parts.animatorPlayer->Play("Animation");
}

void UnitSpawnerView::UpdateGrandeUnitSpawnTime(float normalizedTime) {
    if (_parts.sliderUI) _parts.sliderUI->SetValue(normalizedTime);
}

glm::vec3 UnitSpawnerView::SpawnPosition() const {
    // Without a wired spawn point, shots start at the cannon's own position.
    return _parts.spawnPoint ? _parts.spawnPoint->Position() : transform().Position();
}

}  // namespace Vosk::Units::Runtime
