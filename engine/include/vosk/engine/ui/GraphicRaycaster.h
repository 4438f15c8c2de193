#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/ui/PointerEventData.h"

namespace Vosk::Engine::UI {

// Makes the graphics of the canvas on its object hittable by the pointer. A
// canvas inside another needs a raycaster of its own for its graphics to be
// hit, as with any engine's nested canvases.
class GraphicRaycaster : public Component {
public:
    // Appends this canvas's graphics under `screenPoint`, in drawing order.
    void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace Vosk::Engine::UI
