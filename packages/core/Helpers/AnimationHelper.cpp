/*
 * Animates a transform's scale by handing two callbacks to the shared timer pool: one blends on
 * each tick, the other sets the final value.
 */
#include "core/Helpers/AnimationHelper.h"

#include <algorithm>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

VoskTimer* AnimationHelper::ScaleTransformOverTime(Vosk::Engine::Transform& targetTransform, glm::vec3 initialScale,
                                                   glm::vec3 targetScale, float duration) {
    Vosk::Engine::Transform* target = &targetTransform;
    return VoskRoutineRunner::Run(
        target, duration,
        [target, initialScale, targetScale](float progress) {
            // Progress can pass 1, for example 1.2 after three 0.4 second steps of a 1 second run;
            // unclamped, the scale would overshoot.
            target->SetLocalScale(initialScale + (targetScale - initialScale) * std::clamp(progress, 0.0f, 1.0f));
        },
        [target, targetScale] { target->SetLocalScale(targetScale); });
}

}  // namespace Vosk::Core::Runtime
