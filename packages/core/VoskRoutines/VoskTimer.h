#pragma once
#include <functional>

namespace Vosk::Core::Runtime {

// A pooled countdown with a per-frame callback and an end callback. Handed out
// by VoskRoutineRunner; a holder keeps the pointer and stops it with Stop(this),
// which is safe even after the object has gone to someone else.
class VoskTimer {
public:
    bool IsRunning() const { return _isRunning; }
    const void* Owner() const { return _owner; }

    // `currentTime` starts the timer with that much of its time already elapsed.
    void Run(const void* owner, float time, float currentTime, std::function<void(float)> everyFrameAction,
             std::function<void()> endAction);
    // While time remains: advance and report the unclamped progress. Once it is
    // used up: stop and run the end action, one frame after the last progress call.
    void Tick(float deltaTime);
    // Stops only while `owner` still owns the timer; the end action does not run.
    void Stop(const void* owner);
    // For a timer known to be still the caller's; the end action does not run.
    void ForceStop();
    // Drops the callbacks (and whatever they hold) when the timer goes back to the pool.
    void Release();

private:
    bool _isRunning = false;
    const void* _owner = nullptr;
    float _time = 0.0f;
    float _timer = 0.0f;
    std::function<void(float)> _everyFrameAction;
    std::function<void()> _endAction;
};

}  // namespace Vosk::Core::Runtime
