#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/ColliderShape.h"

namespace Vosk::Engine {

// How two shapes meet: `normal` is the unit direction from the first shape
// towards the second along which they separate fastest; `separation` is the
// gap along it (negative while they overlap, 0 when they touch).
struct ShapeContact {
    glm::vec3 normal{1.0f, 0.0f, 0.0f};
    float separation = 0.0f;

    // Coincident centres have no direction of their own; any fixed one keeps
    // the separation deterministic.
    static constexpr glm::vec3 FALLBACK_NORMAL{1.0f, 0.0f, 0.0f};

    // Most pairs of a crowd are two spheres, met here without a call.
    static ShapeContact Between(const ColliderShape& a, const ColliderShape& b) {
        if (a.type == ColliderShape::Type::Sphere && b.type == ColliderShape::Type::Sphere) {
            return Spheres(a.center, a.radius, b.center, b.radius);
        }
        return WithBox(a, b);
    }
    // The separation alone, to the bit as `Between` gives it: two spheres need no normal for it.
    static float SeparationBetween(const ColliderShape& a, const ColliderShape& b) {
        if (a.type == ColliderShape::Type::Sphere && b.type == ColliderShape::Type::Sphere) {
            return glm::length(b.center - a.center) - a.radius - b.radius;
        }
        return WithBox(a, b).separation;
    }
    static ShapeContact Spheres(const glm::vec3& centerA, float radiusA, const glm::vec3& centerB, float radiusB) {
        const glm::vec3 d = centerB - centerA;
        const float distance = glm::length(d);
        const glm::vec3 normal = distance > 1e-7f ? d * (1.0f / distance) : FALLBACK_NORMAL;
        return {normal, distance - radiusA - radiusB};
    }
    // The normal points from the sphere towards the box.
    static ShapeContact SphereBox(const glm::vec3& center, float radius, const ColliderShape& box);

private:
    // At least one of the two is a box.
    static ShapeContact WithBox(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace Vosk::Engine
