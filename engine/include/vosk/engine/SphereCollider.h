#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Collider.h"

namespace Vosk::Engine {

// A sphere in the object's local space; its radius grows with the largest
// scale axis, so a squashed object keeps a round collider.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center, float radius) : center(center), radius(radius) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
};

}  // namespace Vosk::Engine
