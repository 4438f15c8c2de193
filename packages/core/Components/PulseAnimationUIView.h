#pragma once
#include <glm/glm.hpp>

#include "core/Components/View.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

// A gentle heartbeat of a rectangle's scale (the full flow bar), in game time.
class PulseAnimationUIView : public View {
public:
    Engine::Transform* _rectTransform = nullptr;
    float _speed = 6.0f;
    float _amplitude = 0.05f;
    bool _isAnimating = false;

    // Takes the rectangle's scale now as its resting scale.
    void Init();
    void StartAnimating() { _isAnimating = true; }
    // Back to the resting scale at once.
    void StopAnimating();

    void Update() override;

private:
    glm::vec3 _defaultScale{1.0f};
    bool _isInitialized = false;
};

}  // namespace Vosk::Core::Runtime
