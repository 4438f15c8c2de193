#pragma once
#include "core/DependencyInjection/IVoskService.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The fight timer and its overtime.
class IGameTimerService : public Core::Runtime::IVoskService {
public:
    virtual Engine::Event<>& OnOvertimeStarted() = 0;
    virtual Engine::Event<>& OnOvertimeEnded() = 0;
    virtual Engine::Event<float, bool>& OnGameTimeUpdated() = 0;
    virtual void StartTimer() = 0;
    virtual float PlayerGameTimerMultiplier() const = 0;
    virtual float EnemyGameTimerMultiplier() const = 0;
};

}  // namespace Vosk::Services::Runtime
