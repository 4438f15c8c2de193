/*
 * Gives the target the new state's local scale at once; a null target is skipped.
 */
#include "core/Components/Toggle/Components/ToggleTransformLocalScaleComponent.h"

#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

void ToggleTransformLocalScaleComponent::UpdateUI(bool value, bool) {
    if (_transform) _transform->SetLocalScale(ValueFor(value));
}

}  // namespace Vosk::Core::Runtime
