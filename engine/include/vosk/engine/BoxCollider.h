#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Collider.h"

namespace Vosk::Engine {

// A box in the object's local space, moved, turned and scaled with the transform.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : center(center), size(size) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ColliderShape WorldShape() const override;
};

}  // namespace Vosk::Engine
