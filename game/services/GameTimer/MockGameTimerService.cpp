/*
 * Ignores injection and start and answers zero for both multipliers, so a caller that multiplies
 * by them gets zero.
 */
#include "services/GameTimer/MockGameTimerService.h"

namespace Vosk::Services::Runtime {

void MockGameTimerService::HandleDependenciesInjected() {}

void MockGameTimerService::StartTimer() {}

float MockGameTimerService::PlayerGameTimerMultiplier() const { return 0.0f; }

float MockGameTimerService::EnemyGameTimerMultiplier() const { return 0.0f; }

}  // namespace Vosk::Services::Runtime
