#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/ui/CanvasBatch.h"
#include "vosk/engine/ui/PointerEventData.h"

namespace Vosk::Engine::UI {

// Makes the graphics of the canvas on its object hittable by the pointer. A
// canvas inside another needs a raycaster of its own for its graphics to be
// hit, as with any engine's nested canvases.
class GraphicRaycaster : public Component {
public:
    ~GraphicRaycaster() override;

    // The enabled raycasters on active objects, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& Active();

    // Appends this canvas's graphics under `screenPoint`, in drawing order.
    void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<UIDrawItem> _items;
};

}  // namespace Vosk::Engine::UI
