/*
 * Counts one fight down through the tick list, raising events as overtime starts, as time runs out
 * and on the ticks between. Starting registers the service for ticks; running out, the fight's end
 * or destruction takes it off again.
 */
#include "services/GameTimer/GameTimerService.h"

#include "core/DependencyInjection/TickService.h"

namespace Vosk::Services::Runtime {

using Core::Runtime::TickService;

void GameTimerService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_unitService", _unitService)
        .Service("_tutorialService", _tutorialService)
        .Value("_settings", _settings);
}

void GameTimerService::HandleDependenciesInjected() {
    _unitService->OnFightEnded() += [this](Units::Runtime::FightEndedParams p) { StopTimer(p); };
}

void GameTimerService::StartTimer() {
    if (!_tutorialService->TutorialCompleted()) return;
    _isOvertimeStarted = false;
    _gameTime = _settings->GameTotalTime();
    // A restart while counting has already reset the clock and keeps its one registration.
    if (_isRunning) return;
    _isRunning = true;
    TickService::RegisterTickable(this);
}

float GameTimerService::PlayerGameTimerMultiplier() const {
    return _isOvertimeStarted ? _settings->PlayerOvertimeMultiplier() : 1.0f;
}

float GameTimerService::EnemyGameTimerMultiplier() const {
    return _isOvertimeStarted ? _settings->EnemyOvertimeMultiplier() : 1.0f;
}

void GameTimerService::Tick(float deltaTime, float) {
    _gameTime -= deltaTime;
    if (_gameTime <= 0.0f) {
        // Leaving the list and zeroing the time come before the event, so a handler may call
        // StartTimer and keep its fresh countdown.
        Unregister();
        _gameTime = 0.0f;
        _onOvertimeEnded();
        return;
    }
    if (_gameTime <= _settings->GameOvertimeStart() && !_isOvertimeStarted) {
        _isOvertimeStarted = true;
        _onOvertimeStarted();
    }
    // With 180 seconds in total and overtime at 60, 170 left shows as 110, while 45 left shows as
    // 45.
    const float shown = _isOvertimeStarted ? _gameTime : _gameTime - _settings->GameOvertimeStart();
    _onGameTimeUpdated(shown, _isOvertimeStarted);
}

void GameTimerService::StopTimer(Units::Runtime::FightEndedParams) {
    Unregister();
    _gameTime = 0.0f;
}

// The tick list outlives every game built in the process.
GameTimerService::~GameTimerService() { Unregister(); }

void GameTimerService::Unregister() {
    if (!_isRunning) return;
    _isRunning = false;
    TickService::UnregisterTickable(this);
}

}  // namespace Vosk::Services::Runtime
