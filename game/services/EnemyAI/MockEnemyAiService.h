#pragma once
#include "services/EnemyAI/IEnemyAiService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: commands do nothing and every
// query answers a default.
class MockEnemyAiService : public IEnemyAiService {
public:
    ~MockEnemyAiService() override;
    void HandleDependenciesInjected() override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;
    float Flow() const override;
    void SetFlowValue(float value) override;
    float FlowRegenerationSpeedMultiplier() const override;
    void SetFlowRegenerationSpeedMultiplier(float value) override;
    void HandleMapLoaded(Gates::Runtime::GridView* gridView) override;
    void HandleTutorialStarted() override;
    void HandleTutorialStepCompleted(int step) override;
};

}  // namespace Vosk::Services::Runtime
