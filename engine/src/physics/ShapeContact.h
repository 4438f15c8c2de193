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

    static ShapeContact Between(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace Vosk::Engine
