#pragma once
#include <limits>

#include <glm/glm.hpp>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

class VoskTimer;

// Slides the switch's knob between the off and on markers. Flipped again in
// mid-slide, it turns back from where it is and takes as long to return as
// it had travelled.
class ToggleTransformAnimatedPositionComponent : public ToggleValueComponent<Engine::Transform*> {
public:
    Engine::Transform* _transform = nullptr;
    float _animationDuration = 0.2f;

    void UpdateUI(bool value, bool shouldAnimate) override;
    bool IsMoving() const;

    void OnDestroy() override;

private:
    VoskTimer* _ongoingAnimation = nullptr;
    float _startTime = -std::numeric_limits<float>::infinity();
    glm::vec3 _from{0.0f};
    glm::vec3 _to{0.0f};
};

}  // namespace Vosk::Core::Runtime
