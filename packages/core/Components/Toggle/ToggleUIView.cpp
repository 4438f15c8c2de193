/*
 * Holds an on/off state and pushes it to the toggle parts that Awake collects once from the
 * subtree. Taps and callers both pass through SetValue, which updates the parts before raising the
 * event.
 */
#include "core/Components/Toggle/ToggleUIView.h"

#include "core/Components/Toggle/ToggleComponent.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Button.h"

namespace Vosk::Core::Runtime {

void ToggleUIView::Awake() {
    _components = gameObject().GetComponentsInChildren<ToggleComponent>();
    if (Engine::UI::Button* button = _button.Get()) button->OnClick() += [this] { ToggleValue(); };
    // Shows the starting state without animation or event.
    UpdateUI(false);
}

void ToggleUIView::ToggleValue() { SetValue(!_value, true); }

void ToggleUIView::SetValue(bool value, bool shouldAnimate) {
    _value = value;
    UpdateUI(shouldAnimate);
    _onValueChanged(value);
}

void ToggleUIView::UpdateUI(bool shouldAnimate) {
    for (ToggleComponent* component : _components) component->UpdateUI(_value, shouldAnimate);
}

}  // namespace Vosk::Core::Runtime
