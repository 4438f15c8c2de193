/*
 * Turns presses, hovering, selection and interactability into a tint on a target graphic. The
 * event handlers set flags and then call ApplyState, which works out the state afresh each time,
 * so no stored state can fall out of step with the flags. Select merely asks the event system; the
 * selected flag itself changes in OnSelect and OnDeselect.
 */
#include "vosk/engine/ui/Selectable.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/EventSystem.h"
#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine::UI {

// A graphic assigned beforehand is kept; otherwise the one on the same object is used.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

// Press and hover are forgotten so they do not reappear on the next enable, while the selection
// flag is left as it is.
void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    ApplyState();
}

// Canvas groups can lock a button from outside at any time.
void Selectable::Update() { ApplyState(); }

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order is the priority: a button both selected and hovered shows as selected, and a disabled
// one ignores every flag.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_selected) return State::Selected;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    switch (CurrentState()) {
        case State::Normal:
            graphic->SetTint(normalColor);
            break;
        case State::Highlighted:
            graphic->SetTint(highlightedColor);
            break;
        case State::Pressed:
            graphic->SetTint(pressedColor);
            break;
        case State::Selected:
            graphic->SetTint(selectedColor);
            break;
        case State::Disabled:
            graphic->SetTint(disabledColor);
            break;
    }
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    _pressed = true;
    ApplyState();
}

// Does not ask whether the button is interactable, so a press also ends when the button was locked
// while held down.
void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyState();
}

void Selectable::OnSelect() {
    _selected = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    _selected = false;
    ApplyState();
}

}  // namespace Vosk::Engine::UI
