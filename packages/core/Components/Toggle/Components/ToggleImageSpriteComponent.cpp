/*
 * Swaps the image's sprite for the new state's at once, ignoring the animate flag.
 */
#include "core/Components/Toggle/Components/ToggleImageSpriteComponent.h"

namespace Vosk::Core::Runtime {

void ToggleImageSpriteComponent::UpdateUI(bool value, bool) {
    if (Engine::UI::Image* image = _image.Get()) image->sprite = ValueFor(value);
}

}  // namespace Vosk::Core::Runtime
