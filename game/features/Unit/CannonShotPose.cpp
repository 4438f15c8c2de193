#include "features/Unit/CannonShotPose.h"

#include <algorithm>

#include "vosk/engine/Animator.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {
namespace {

// What the cannon's animator calls its shot clip.
int ShotState() {
    static const int id = Engine::Animator::StringToHash("Animation");
    return id;
}

// The charge before the shot builds slowly; the kick after it fades fast.
constexpr float CHARGE_PULL_BACK = 0.25f;

}  // namespace

void CannonShotPose::SetParts(Engine::Animator* animator, Motion motion) {
    _animator = animator;
    _motion = motion;
}

void CannonShotPose::Awake() {
    _restPosition = transform().LocalPosition();
    _restScale = transform().LocalScale();
}

void CannonShotPose::LateUpdate() {
    const bool shooting = _animator && _animator->IsActiveAndEnabled() &&
                          Engine::Animator::StringToHash(_animator->CurrentStateName()) == ShotState();
    ShowAt(shooting ? std::clamp(_animator->CurrentNormalizedTime(), 0.0f, 1.0f) : 1.0f);
}

// Strength 0 is rest; before the shot it rises to 1, after it falls back to 0.
void CannonShotPose::ShowAt(float clipTime) {
    const float shot = std::clamp(_motion.shotMoment, 0.0f, 1.0f);
    float pull = 0.0f;
    float swell = 0.0f;
    if (clipTime < shot) {
        const float charge = clipTime / shot;
        pull = CHARGE_PULL_BACK * charge * charge;
        swell = charge * charge;
    } else if (shot < 1.0f) {
        const float fade = 1.0f - (clipTime - shot) / (1.0f - shot);
        pull = fade * fade;
        swell = fade * fade;
    }
    transform().SetLocalPosition(_restPosition - glm::vec3(0.0f, 0.0f, _motion.recoilDistance * pull));
    transform().SetLocalScale(_restScale * (1.0f + _motion.popScale * swell));
}

}  // namespace Vosk::Units::Runtime
