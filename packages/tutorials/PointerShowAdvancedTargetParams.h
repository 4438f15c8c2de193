#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tutorials/PointerShowParams.h"

namespace Vosk::Tutorials::Runtime {

// One beat of a scripted gesture: move there, then tap (Click), press (Hold) or both.
struct PointerShowAdvancedTargetParams : PointerShowParams {
    glm::vec3 Position{0.0f};
    bool IsTargetButton = false;
    float MoveTime = 0.5f;
    float ClickTime = 0.5f;
    bool Click = false;
    bool Hold = false;
    glm::vec2 RectangleSize{0.0f};
};

}  // namespace Vosk::Tutorials::Runtime
