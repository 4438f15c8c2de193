#include "features/Unit/UnitPose.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Animator.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {
namespace {

constexpr float TWO_PI = 6.28318530718f;
const glm::vec3 RIGHT(1.0f, 0.0f, 0.0f);
const glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);

int RunningState() {
    static const int id = Engine::Animator::StringToHash("Running");
    return id;
}

int PushingState() {
    static const int id = Engine::Animator::StringToHash("Pushing");
    return id;
}

// A positive turn about the unit's right axis tips its head towards where it walks.
glm::quat Lean(float forwardDegrees) { return glm::angleAxis(glm::radians(forwardDegrees), RIGHT); }

// A sway about the unit's forward axis.
glm::quat Sway(float sideDegrees) { return glm::angleAxis(glm::radians(sideDegrees), FORWARD); }

}  // namespace

void UnitPose::SetParts(Engine::Animator* animator, Engine::Transform* pose, Motion motion) {
    _animator = animator;
    _pose = pose;
    _motion = motion;
    _runLean = Lean(motion.runLeanDegrees);
}

// After every Update, so the pose shows the state the animator has just stepped to.
void UnitPose::LateUpdate() {
    if (!_animator || !_pose) return;
    const int state = _animator->CurrentStateHash();
    const float phase = TWO_PI * _animator->CurrentNormalizedTime();
    if (state == RunningState()) {
        ShowRunning(phase);
    } else if (state == PushingState()) {
        ShowPushing(phase);
    } else {
        ShowStanding();
    }
}

// One clip is a left and a right step: two bounces, one sway each way.
void UnitPose::ShowRunning(float phase) {
    const float stride = std::sin(phase);
    _pose->SetLocalPosition({0.0f, _motion.runBobHeight * std::abs(stride), 0.0f});
    _pose->SetLocalRotation(_runLean * Sway(_motion.runSwayDegrees * stride));
}

void UnitPose::ShowPushing(float phase) {
    _pose->SetLocalPosition(glm::vec3(0.0f));
    _pose->SetLocalRotation(Lean(_motion.pushLeanDegrees + _motion.pushPulseDegrees * std::sin(phase)));
}

void UnitPose::ShowStanding() {
    _pose->SetLocalPosition(glm::vec3(0.0f));
    _pose->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Vosk::Units::Runtime
