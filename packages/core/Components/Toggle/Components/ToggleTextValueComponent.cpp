/*
 * Replaces the text's wording with the new state's at once, ignoring the animate flag.
 */
#include "core/Components/Toggle/Components/ToggleTextValueComponent.h"

namespace Vosk::Core::Runtime {

void ToggleTextValueComponent::UpdateUI(bool value, bool) {
    if (Engine::UI::Text* text = _text.Get()) text->text = ValueFor(value);
}

}  // namespace Vosk::Core::Runtime
