/*
 * Finds points along a half-line by distance.
 */
#pragma once
#include <glm/glm.hpp>

namespace Vosk::Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    // Nothing normalises direction: at length 2, distance 3 lands 6 away.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Vosk::Engine
