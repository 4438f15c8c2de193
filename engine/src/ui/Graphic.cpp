/*
 * Holds what drawn UI elements have in common: finding their rectangle and canvas, mixing their
 * colour and a plain hit test by rectangle.
 */
#include "vosk/engine/ui/Graphic.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    // Starts at the graphic's own object, so a canvas beside it is found first.
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        if (Canvas* found = t->gameObject().GetComponent<Canvas>(); found && found->Enabled()) return found;
    }
    return nullptr;
}

glm::vec4 Graphic::DrawColor(const PaintContext& context) const {
    glm::vec4 c = color * _tint;
    // The inherited alpha touches the last channel alone, so fading a group leaves its colours as
    // they are.
    c.w *= context.alpha;
    return c;
}

bool Graphic::IsRaycastLocationValid(const glm::vec2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Vosk::Engine::UI
