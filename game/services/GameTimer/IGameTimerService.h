/*
 * Joins the service base and the shared timer events in one abstract type, so a caller starts the
 * timer, reads both multipliers and subscribes through one pointer.
 */
#pragma once
#include "core/DependencyInjection/IVoskService.h"
#include "services/GameTimer/GameTimerServiceEvents.h"

namespace Vosk::Services::Runtime {

// The fight timer and its overtime.
class IGameTimerService : public Core::Runtime::IVoskService, public GameTimerServiceEvents {
public:
    virtual void StartTimer() = 0;
    virtual float PlayerGameTimerMultiplier() const = 0;
    virtual float EnemyGameTimerMultiplier() const = 0;
};

}  // namespace Vosk::Services::Runtime
