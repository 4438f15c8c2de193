#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Magic::Runtime {

// Turns a tornado's look about the vertical, so it reads as a whirl even while it stands still.
class TornadoSpin : public Engine::Component {
public:
    explicit TornadoSpin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

    void Update() override;

private:
    float _degreesPerSecond;
};

}  // namespace Vosk::Magic::Runtime
