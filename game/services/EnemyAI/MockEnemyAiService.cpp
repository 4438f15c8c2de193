/*
 * Implements the opponent interface with empty bodies and zero answers, so a value that is set is
 * dropped. The regeneration multiplier reads 0 here, not the neutral 1 the real service starts
 * with.
 */
#include "services/EnemyAI/MockEnemyAiService.h"

namespace Vosk::Services::Runtime {

void MockEnemyAiService::HandleDependenciesInjected() {}

void MockEnemyAiService::Tick(float, float) {}

float MockEnemyAiService::Flow() const { return 0.0f; }

void MockEnemyAiService::SetFlowValue(float) {}

float MockEnemyAiService::FlowRegenerationSpeedMultiplier() const { return 0.0f; }

void MockEnemyAiService::SetFlowRegenerationSpeedMultiplier(float) {}

void MockEnemyAiService::HandleMapLoaded(Gates::Runtime::GridView*) {}

void MockEnemyAiService::HandleTutorialStarted() {}

void MockEnemyAiService::HandleTutorialStepCompleted(int) {}

}  // namespace Vosk::Services::Runtime
