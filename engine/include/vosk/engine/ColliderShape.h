#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Bounds.h"
#include "vosk/engine/Ray.h"

namespace Vosk::Engine {

// The world-space geometry of a collider: an oriented box or a sphere. The
// physics step works on these, so a collider's transform is read once a step.
struct ColliderShape {
    enum class Type { Box, Sphere };

    Type type = Type::Sphere;
    glm::vec3 center{0.0f};
    // Box only: the box's local axes in world space (unit columns) and half size along them.
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};
    // Box only: the axes are the world's, which spares the turning in every
    // test. Box() sets it; a shape built by hand must keep it true to its axes.
    bool axisAligned = true;
    // Sphere only.
    float radius = 0.0f;

    static ColliderShape Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents);
    // Built and bounded for every collider each physics step, so in the caller.
    static ColliderShape Sphere(const glm::vec3& center, float radius) {
        ColliderShape shape;
        shape.type = Type::Sphere;
        shape.center = center;
        shape.radius = radius;
        return shape;
    }

    Bounds GetBounds() const { return type == Type::Sphere ? Bounds{center, glm::vec3(radius)} : BoxBounds(); }
    bool Contains(const glm::vec3& point) const;
    // The point of the shape nearest to `point`; the point itself when inside.
    // The battle asks this of the wall, a box square to the world, for every
    // unit each frame: that case is worked out in the caller.
    glm::vec3 ClosestPoint(const glm::vec3& point) const {
        if (type == Type::Box && axisAligned) return center + glm::clamp(point - center, -halfExtents, halfExtents);
        return ClosestPointElsewhere(point);
    }
    // Whether `point` is at least `sqrDistance` (squared) from the shape, told
    // from how far it lies beyond the box along z alone. For a box square to
    // the world that depth is worked out as ClosestPoint works it out, and a
    // squared distance is never below the square of one of its terms, so a true
    // answer is exact; for any other shape it is not known here (false). Far
    // units are ruled out with it before their closest point is worked out.
    bool SurelyAtLeast(const glm::vec3& point, float sqrDistance) const {
        if (type != Type::Box || !axisAligned) return false;
        const float closest = center.z + glm::clamp(point.z - center.z, -halfExtents.z, halfExtents.z);
        const float depth = closest - point.z;
        return depth * depth >= sqrDistance;
    }
    // A ray that starts inside the shape does not hit it, as in common engines.
    // `ray.direction` must be unit length.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const;

    // World point to box-local coordinates and back (the box's own axes, its centre at 0).
    glm::vec3 ToLocal(const glm::vec3& world) const {
        return axisAligned ? world - center : glm::transpose(axes) * (world - center);
    }
    glm::vec3 LocalDirectionToWorld(const glm::vec3& local) const { return axisAligned ? local : axes * local; }

private:
    Bounds BoxBounds() const;
    glm::vec3 ClosestPointElsewhere(const glm::vec3& point) const;
};

}  // namespace Vosk::Engine
