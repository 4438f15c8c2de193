/*
 * Builds the world-space sphere, scaling its radius by the largest absolute axis: scale (1, -3, 2)
 * turns radius 0.5 into 1.5.
 */
#include "vosk/engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Transform.h"

namespace Vosk::Engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    return ColliderShape::Sphere(t.TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Vosk::Engine
