#pragma once
#include <functional>

#include "core/VoskRoutines/VoskTimer.h"

namespace Vosk::Core::Runtime {

// The pool and scheduler of every VoskTimer, advanced once per frame after the
// service ticks. Timers are made in batches and never freed, so starting one
// during play allocates nothing once the pool is large enough.
class VoskRoutineRunner {
public:
    static constexpr int INITIAL_POOL_SIZE = 50;
    static constexpr int POOL_BATCH_SIZE = 10;

    static void Init();
    static void IncreasePoolSize();

    // Takes the oldest free timer (growing the pool when none is free), starts it
    // and lists it as running. Either callback may be empty.
    static VoskTimer* Run(const void* owner, float time, std::function<void(float)> everyFrameAction,
                          std::function<void()> endAction, float currentTime = 0.0f);

    // Newest timer first; a timer that has ended or was stopped goes back to the
    // pool here, one walk after it stopped, so its object is not reissued while
    // its holder may still be looking at it in the same frame.
    static void Tick(float deltaTime);
    // Stops every listed timer without running any end action.
    static void ForceStopAll();
    // Stops, without their end actions, the timers `owner` still owns: for a
    // holder that goes while its timers, which capture it, would run on.
    static void StopAllOf(const void* owner);

    static int PooledCount();
    // Listed timers that are still running.
    static int RunningCount();
};

}  // namespace Vosk::Core::Runtime
