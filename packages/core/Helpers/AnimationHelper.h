#pragma once
#include <glm/glm.hpp>

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

class VoskTimer;

class AnimationHelper {
public:
    // Scales from `initialScale` to `targetScale` over `duration` seconds on a
    // timer owned by the transform; the end lands exactly on the target. The
    // scale is untouched until the first tick. Stop the returned timer with
    // Stop(&targetTransform).
    static VoskTimer* ScaleTransformOverTime(Vosk::Engine::Transform& targetTransform, glm::vec3 initialScale,
                                             glm::vec3 targetScale, float duration);
};

}  // namespace Vosk::Core::Runtime
