#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "vosk/engine/ColliderShape.h"

namespace Vosk::Engine {

class Collider;

// One registered collider as a physics step sees it.
struct StepShape {
    Collider* collider = nullptr;
    // Copied from the collider, so the pair loops need not visit it.
    std::uint32_t serial = 0;
    std::uint32_t registration = 0;
    ColliderShape shape;
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    // Index of the collider's active body in the step, or -1 for a static collider.
    int body = -1;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
};

}  // namespace Vosk::Engine
