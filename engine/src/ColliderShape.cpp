/*
 * Answers geometric questions about one box or sphere: its bounds, whether it contains a point,
 * the closest point to a given one, and where a ray enters it. Box queries first move into the
 * box's own space, where it is centred on the origin and its sides line up with the axes. Ray
 * tests report only entry from outside, and write distance and normal only on a hit.
 */
#include "vosk/engine/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vosk::Engine {
namespace {

bool RaycastBox(const ColliderShape& box, const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) {
    const glm::vec3 origin = box.ToLocal(ray.origin);
    // Adding the centre cancels the shift ToLocal applies to points, leaving only the rotation.
    const glm::vec3 direction = box.ToLocal(box.center + ray.direction);
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        // A ray parallel to this pair of faces would divide by almost zero; it either misses
        // outright or is not limited by them.
        if (std::abs(direction[i]) < 1e-9f) {
            if (std::abs(origin[i]) > h) return false;
            continue;
        }
        float t1 = (-h - origin[i]) / direction[i];
        float t2 = (h - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box from the last entry to the first exit. With half extent 1,
        // origin x = -3 and direction +x, t1 is 2 and t2 is 4, so it hits at 2 with normal -x.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the ray starts inside the box or has it behind.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = box.axes[enterAxis] * (direction[enterAxis] > 0.0f ? -1.0f : 1.0f);
    return true;
}

// Solves t² + 2bt + c = 0, which needs a ray direction of unit length. For radius 1 and a start 3
// units away aimed at the centre, c = 8, b = -3 and the discriminant is 1, so t = 2.
bool RaycastSphere(const ColliderShape& sphere, const Ray& ray, float maxDistance, float& distance,
                   glm::vec3& normal) {
    const glm::vec3 offset = ray.origin - sphere.center;
    const float c = glm::dot(offset, offset) - sphere.radius * sphere.radius;
    if (c <= 0.0f) return false;
    const float b = glm::dot(offset, ray.direction);
    const float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(ray.GetPoint(t) - sphere.center);
    return true;
}

}  // namespace

ColliderShape ColliderShape::Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents) {
    ColliderShape shape;
    shape.type = Type::Box;
    shape.center = center;
    shape.axes = axes;
    shape.halfExtents = halfExtents;
    shape.axisAligned = axes == glm::mat3(1.0f);
    return shape;
}

Bounds ColliderShape::BoxBounds() const {
    // Absolute axes add up the reach of all three sides. A unit half-extent box turned 45° about z
    // reaches about 1.41 in x and y, and 1 in z.
    const glm::mat3 reach{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    return {center, reach * halfExtents};
}

bool ColliderShape::Contains(const glm::vec3& point) const {
    if (type == Type::Sphere) {
        const glm::vec3 d = point - center;
        return glm::dot(d, d) <= radius * radius;
    }
    const glm::vec3 local = glm::abs(ToLocal(point));
    return local.x <= halfExtents.x && local.y <= halfExtents.y && local.z <= halfExtents.z;
}

glm::vec3 ColliderShape::ClosestPointElsewhere(const glm::vec3& point) const {
    if (type == Type::Sphere) {
        const glm::vec3 d = point - center;
        const float length = glm::length(d);
        // Returning inner points unchanged also avoids dividing by zero at the centre.
        return length <= radius ? point : center + d * (radius / length);
    }
    // Clamping leaves a point inside the box where it is.
    const glm::vec3 local = glm::clamp(ToLocal(point), -halfExtents, halfExtents);
    return center + LocalDirectionToWorld(local);
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
    return type == Type::Box ? RaycastBox(*this, ray, maxDistance, distance, normal)
                             : RaycastSphere(*this, ray, maxDistance, distance, normal);
}

}  // namespace Vosk::Engine
