#pragma once
#include "core/VoskRoutines/VoskTimer.h"

namespace Vosk::Core::Runtime {

// Whether a kept timer still runs for its keeper. A pooled timer that ended,
// was stopped by a fight's clean-up, or went to someone else no longer does,
// so a view is never left waiting for an end that will not come.
inline bool IsOwnTimerRunning(const VoskTimer* timer, const void* owner) {
    return timer && timer->IsRunning() && timer->Owner() == owner;
}

inline void StopOwnTimer(VoskTimer*& timer, const void* owner) {
    if (timer) timer->Stop(owner);
    timer = nullptr;
}

}  // namespace Vosk::Core::Runtime
