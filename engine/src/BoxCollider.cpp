/*
 * Builds a world-space box from the transform; the absolute value keeps half extents from going
 * negative under a mirrored scale.
 */
#include "vosk/engine/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Transform.h"

namespace Vosk::Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    return ColliderShape::Box(t.TransformPoint(center), glm::mat3_cast(t.Rotation()),
                              glm::abs(size * t.LossyScale()) * 0.5f);
}

}  // namespace Vosk::Engine
