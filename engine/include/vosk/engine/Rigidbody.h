#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/RigidbodyConstraints.h"

namespace Vosk::Engine {

// Makes its colliders (on its object and below) take part in contacts. A
// dynamic body is pushed out of solids and other dynamic bodies after game
// code has moved it; a kinematic one moves only where game code puts it and
// pushes dynamic bodies aside. There is no velocity: positions are the state.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    bool IsDynamic() const { return !isKinematic; }

    void Awake() override;

private:
    friend class PhysicsWorld;

    // Per-step bookkeeping of the physics world: the body's index in the
    // current step, and where the last step left it, so the next step knows
    // which way game code moved it, and the last step it was part of a pile.
    long _stepStamp = -1;
    int _stepIndex = -1;
    long _resolvedStep = -1;
    glm::vec3 _resolvedPosition{0.0f};
    long _crowdedStep = -1;
};

}  // namespace Vosk::Engine
