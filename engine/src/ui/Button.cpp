/*
 * Turns pointer events into the button's own click and press callbacks, both held back while it is
 * not interactable.
 */
#include "vosk/engine/ui/Button.h"

namespace Vosk::Engine::UI {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) _onPointerPressed();
}

}  // namespace Vosk::Engine::UI
