#pragma once
#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class Animator;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Units::Runtime {

// Shows the unit animator's state on the body, since the renderer draws only
// transforms: a bobbing, swaying stride while "Running", a shoving forward lean
// while "Pushing", upright otherwise. It moves a pose object between the unit's
// root and its meshes, so the physics body on the root never moves with it.
class UnitPose : public Engine::Component {
public:
    struct Motion {
        float runBobHeight = 0.12f;  // local units at the top of a stride
        float runSwayDegrees = 6.0f;
        float runLeanDegrees = 8.0f;
        float pushLeanDegrees = 22.0f;
        float pushPulseDegrees = 6.0f;  // the shove's swing about the lean
    };

    void SetParts(Engine::Animator* animator, Engine::Transform* pose, Motion motion);

    void LateUpdate() override;

private:
    void ShowRunning(float phase);
    void ShowPushing(float phase);
    void ShowStanding();

    Engine::Animator* _animator = nullptr;
    Engine::Transform* _pose = nullptr;
    Motion _motion;
    // The stride's forward lean never changes: turned once, not every frame.
    glm::quat _runLean{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Vosk::Units::Runtime
