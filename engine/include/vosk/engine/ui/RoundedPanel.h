#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine::UI {

// A rectangle with rounded corners and an optional outline: the backing of
// buttons, cards, boxes and the console.
class RoundedPanel : public Graphic {
public:
    float cornerRadius = 24.0f;  // canvas units
    float outlineWidth = 0.0f;   // canvas units, drawn inside the edge
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Paint(Canvas2D& list, const PaintContext& context) const override;
};

}  // namespace Vosk::Engine::UI
