/*
 * Measures how two shapes meet when at least one is a box, giving a signed gap and a unit normal
 * from the first shape towards the second. WithBox picks the routine by type: a sphere on either
 * side goes through SphereBox, and two boxes go through BoxBox. Nothing is kept between calls.
 */
#include "ShapeContact.h"

#include <cmath>
#include <limits>

namespace Vosk::Engine {
namespace {

// Half the box's extent along `axis`, which must be unit length; the absolute values pick the
// furthest corner whichever way the box's axes point.
float ProjectedRadius(const ColliderShape& box, const glm::vec3& axis) {
    return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

// Separating-axis test over the 15 candidate axes. Edge axes win only when
// clearly better, so resting faces do not flicker between normals.
ShapeContact BoxBox(const ColliderShape& a, const ColliderShape& b) {
    const glm::vec3 t = b.center - a.center;
    ShapeContact best{ShapeContact::FALLBACK_NORMAL, -std::numeric_limits<float>::infinity()};
    auto consider = [&](glm::vec3 axis, bool isEdge) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near zero, which has no direction to normalise.
        if (length < 1e-5f) return;
        axis /= length;
        const float along = glm::dot(t, axis);
        const float separation = std::abs(along) - ProjectedRadius(a, axis) - ProjectedRadius(b, axis);
        const float bias = isEdge ? 1e-3f : 0.0f;
        // The largest separation wins, so overlaps of -0.5 and -0.2 keep -0.2, the shortest way
        // out.
        if (separation > best.separation + bias) best = {along >= 0.0f ? axis : -axis, separation};
    };
    for (int i = 0; i < 3; ++i) consider(a.axes[i], false);
    for (int i = 0; i < 3; ++i) consider(b.axes[i], false);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) consider(glm::cross(a.axes[i], b.axes[j]), true);
    }
    return best;
}

}  // namespace

// Normal from the sphere towards the box.
ShapeContact ShapeContact::SphereBox(const glm::vec3& center, float radius, const ColliderShape& box) {
    const glm::vec3 local = box.ToLocal(center);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // Clamping leaves an inside centre unchanged, so exact comparison works; a centre on a face
    // goes below, avoiding division by zero.
    if (clamped != local) {
        const glm::vec3 toBox = box.LocalDirectionToWorld(clamped - local);
        const float distance = glm::length(toBox);
        return {toBox / distance, distance - radius};
    }
    // The centre is inside: leave through the nearest face.
    int axis = 0;
    float depth = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float toFace = box.halfExtents[i] - std::abs(local[i]);
        if (toFace < depth) {
            depth = toFace;
            axis = i;
        }
    }
    const float outward = local[axis] >= 0.0f ? 1.0f : -1.0f;
    // With half extents (2, 1, 1), local centre (1.5, 0, 0) and radius 0.3, depth is 0.5 and
    // separation -0.8.
    return {-box.axes[axis] * outward, -depth - radius};
}

ShapeContact ShapeContact::WithBox(const ColliderShape& a, const ColliderShape& b) {
    using Type = ColliderShape::Type;
    if (a.type == Type::Sphere) return SphereBox(a.center, a.radius, b);
    if (b.type == Type::Sphere) {
        // Swapping the arguments reverses only the normal; the gap is the same from both sides.
        ShapeContact flipped = SphereBox(b.center, b.radius, a);
        flipped.normal = -flipped.normal;
        return flipped;
    }
    return BoxBox(a, b);
}

}  // namespace Vosk::Engine
