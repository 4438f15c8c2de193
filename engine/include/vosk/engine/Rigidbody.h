#pragma once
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

    // Per-step bookkeeping of the physics world.
    long _stepStamp = -1;
    int _stepIndex = -1;
};

}  // namespace Vosk::Engine
