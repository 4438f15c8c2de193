/*
 * Declares the toggle part that rescales a transform; the base template holds the on and off
 * scales it picks from.
 */
#pragma once
#include <glm/glm.hpp>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

class ToggleTransformLocalScaleComponent : public ToggleValueComponent<glm::vec3> {
public:
    Engine::Transform* _transform = nullptr;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
