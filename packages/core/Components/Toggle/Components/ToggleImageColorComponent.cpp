/*
 * Gives the image the colour of the new state at once, ignoring the animate flag.
 */
#include "core/Components/Toggle/Components/ToggleImageColorComponent.h"

namespace Vosk::Core::Runtime {

void ToggleImageColorComponent::UpdateUI(bool value, bool) {
    if (Engine::UI::Image* image = _image.Get()) image->color = ValueFor(value);
}

}  // namespace Vosk::Core::Runtime
