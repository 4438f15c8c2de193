#pragma once

namespace Vosk::Core::Runtime {

class ITickable;
class ILateTickable;

// The per-frame registry. Objects join and leave while the game runs; the
// composition root ticks it once per frame.
class TickService {
public:
    // No duplicate check: an object registered twice is ticked twice per frame.
    static void RegisterTickable(ITickable* tickable);
    // Removes the first occurrence only; absent entries are ignored.
    static void UnregisterTickable(ITickable* tickable);
    static void RegisterLateTickable(ILateTickable* lateTickable);
    static void UnregisterLateTickable(ILateTickable* lateTickable);

    // Every tickable in registration order, then every late tickable.
    static void Tick(float deltaTime, float unscaledDeltaTime);
};

}  // namespace Vosk::Core::Runtime
