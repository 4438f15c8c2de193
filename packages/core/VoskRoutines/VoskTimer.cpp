/*
 * Counts elapsed time up to a duration and reports through callbacks. Tick does not test the
 * running flag itself; the runner does so before calling it.
 */
#include "core/VoskRoutines/VoskTimer.h"

#include <utility>

namespace Vosk::Core::Runtime {

void VoskTimer::Run(const void* owner, float time, float currentTime, std::function<void(float)> everyFrameAction,
                    std::function<void()> endAction) {
    _owner = owner;
    _time = time;
    _timer = currentTime;
    _everyFrameAction = std::move(everyFrameAction);
    _endAction = std::move(endAction);
    _isRunning = true;
}

void VoskTimer::Tick(float deltaTime) {
    // With a duration of 0 and nothing elapsed, 0 < 0 is false, so the division is skipped and the
    // first Tick ends the timer.
    if (_timer < _time) {
        _timer += deltaTime;
        if (_everyFrameAction) _everyFrameAction(_timer / _time);
        return;
    }
    // Cleared before the end action, which therefore sees the timer as stopped.
    _isRunning = false;
    if (_endAction) _endAction();
}

void VoskTimer::Stop(const void* owner) {
    if (owner == _owner) _isRunning = false;
}

void VoskTimer::ForceStop() { _isRunning = false; }

void VoskTimer::Release() {
    _everyFrameAction = nullptr;
    _endAction = nullptr;
    _owner = nullptr;
}

}  // namespace Vosk::Core::Runtime
