#pragma once
#include "services/GameTimer/IGameTimerService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockGameTimerService : public IGameTimerService {
public:
    void HandleDependenciesInjected() override;
    void StartTimer() override;
    float PlayerGameTimerMultiplier() const override;
    float EnemyGameTimerMultiplier() const override;
};

}  // namespace Vosk::Services::Runtime
