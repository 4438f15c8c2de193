#include "services/EnemyAI/MockEnemyAiService.h"

#include "core/DependencyInjection/TickService.h"

namespace Vosk::Services::Runtime {

// The battle lists the opponent's service on the tick list for its fight; a
// stand-in that goes mid-fight must leave it, as the real service does.
MockEnemyAiService::~MockEnemyAiService() { Core::Runtime::TickService::UnregisterTickable(this); }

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
