/*
 * Gives the text the colour of the new state at once, ignoring the animate flag.
 */
#include "core/Components/Toggle/Components/ToggleTextColorComponent.h"

namespace Vosk::Core::Runtime {

void ToggleTextColorComponent::UpdateUI(bool value, bool) {
    if (Engine::UI::Text* text = _text.Get()) text->color = ValueFor(value);
}

}  // namespace Vosk::Core::Runtime
