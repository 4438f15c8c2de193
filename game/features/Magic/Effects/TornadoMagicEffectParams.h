#pragma once
#include <glm/vec3.hpp>

namespace Vosk::Magic::Runtime {

// One frame of a tornado's work: where it stands and what it does to the units around it.
struct TornadoMagicEffectParams {
    glm::vec3 TornadoPosition{0.0f};
    float SqrRange = 0.0f;
    float PushSpeed = 0.0f;
    float DamagePerSecond = 0.0f;
    bool IsPlayerPerforming = false;
};

}  // namespace Vosk::Magic::Runtime
