/*
 * Copies the chosen marker's position at the moment of the flip; a null target or marker leaves
 * everything in place.
 */
#include "core/Components/Toggle/Components/ToggleTransformPositionComponent.h"

#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

void ToggleTransformPositionComponent::UpdateUI(bool value, bool) {
    if (_transform && ValueFor(value)) _transform->SetPosition(ValueFor(value)->Position());
}

}  // namespace Vosk::Core::Runtime
