/*
 * Receives the first per-frame pass from TickService, before late tickables.
 */
#pragma once

namespace Vosk::Core::Runtime {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace Vosk::Core::Runtime
