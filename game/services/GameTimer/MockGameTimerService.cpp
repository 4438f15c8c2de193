#include "services/GameTimer/MockGameTimerService.h"

namespace Vosk::Services::Runtime {

void MockGameTimerService::HandleDependenciesInjected() {}

Engine::Event<>& MockGameTimerService::OnOvertimeStarted() { return _onOvertimeStarted; }

Engine::Event<>& MockGameTimerService::OnOvertimeEnded() { return _onOvertimeEnded; }

Engine::Event<float, bool>& MockGameTimerService::OnGameTimeUpdated() { return _onGameTimeUpdated; }

void MockGameTimerService::StartTimer() {}

float MockGameTimerService::PlayerGameTimerMultiplier() const { return 0.0f; }

float MockGameTimerService::EnemyGameTimerMultiplier() const { return 0.0f; }

}  // namespace Vosk::Services::Runtime
