/*
 * Receives the second per-frame pass, after TickService finishes the ITickable pass.
 */
#pragma once

namespace Vosk::Core::Runtime {

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace Vosk::Core::Runtime
