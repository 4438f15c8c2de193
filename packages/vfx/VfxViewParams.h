#pragma once
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "vfx/VfxDurationOption.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Vfx::Runtime {

// Where and for how long one effect is shown. Copied on every call; the
// template name must outlive the effect (it names a designer record's field).
struct VfxViewParams {
    std::string_view Template;
    glm::vec3 TargetPosition{0.0f};
    // All components 0 means no rotation.
    glm::quat TargetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    // (0, 0, 0) means (1, 1, 1).
    glm::vec3 TargetScale{0.0f};
    Engine::Transform* FollowTarget = nullptr;
    glm::vec3 FollowTargetOffset{0.0f};
    bool IsFollowTargetOffsetRotationRelative = false;
    VfxDurationOption DurationOption = VfxDurationOption::PARTICLE_SYSTEM_DURATION;
    float Duration = 0.0f;
};

}  // namespace Vosk::Vfx::Runtime
