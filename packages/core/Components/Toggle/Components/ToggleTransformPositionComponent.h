#pragma once
#include "core/Components/Toggle/Components/ToggleValueComponent.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

// Puts the target where the on or the off marker is, at once.
class ToggleTransformPositionComponent : public ToggleValueComponent<Engine::Transform*> {
public:
    Engine::Transform* _transform = nullptr;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
