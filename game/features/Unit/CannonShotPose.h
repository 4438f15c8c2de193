#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class Animator;
}

namespace Vosk::Units::Runtime {

// Shows the cannon's shot clip on its barrel, since the renderer draws only
// transforms. The clip starts a lead time before the shot: until the shot the
// barrel swells and draws back a little, at the shot it kicks back and pops,
// then it settles to rest by the clip's end.
class CannonShotPose : public Engine::Component {
public:
    struct Motion {
        float recoilDistance = 0.3f;  // local units the barrel kicks back
        float popScale = 0.25f;       // extra size at the shot, as a fraction
        // Where in the clip the unit leaves the muzzle, 0 to 1.
        float shotMoment = 0.5f;
    };

    // The barrel is this component's own transform; its pose now is its rest.
    void SetParts(Engine::Animator* animator, Motion motion);

    void Awake() override;
    void LateUpdate() override;

private:
    void ShowAt(float clipTime);

    Engine::Animator* _animator = nullptr;
    Motion _motion;
    glm::vec3 _restPosition{0.0f};
    glm::vec3 _restScale{1.0f};
};

}  // namespace Vosk::Units::Runtime
