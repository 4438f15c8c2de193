#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class Canvas2D;
}

namespace Vosk::Engine::UI {

class Canvas;
class RectTransform;

struct PaintContext {
    float alpha = 1.0f;  // of the canvas groups above
};

// Something a canvas draws in its rectangle: an image, a panel, a text. A
// graphic is also what the pointer hits.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // False lets the pointer pass through to what lies below.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;

    // A multiplier on the colour set by a button's state (pressed, disabled).
    glm::vec4 Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    // Colour as drawn: colour × tint × the groups' alpha.
    glm::vec4 DrawColor(const PaintContext& context) const;

    virtual void Paint(Canvas2D& list, const PaintContext& context) const = 0;
    // Default: the point lies in the rectangle.
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint) const;

private:
    glm::vec4 _tint{1.0f};
};

}  // namespace Vosk::Engine::UI
