#include "vosk/engine/Collider.h"

#include "physics/PhysicsWorld.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Rigidbody.h"

namespace Vosk::Engine {

Collider::~Collider() { PhysicsWorld::Instance().Unregister(*this, false); }

void Collider::OnEnable() {
    // Looked up before registering, so the world receives a collider whose rigidbody is already
    // current.
    FindAttachedRigidbody();
    PhysicsWorld::Instance().Register(*this);
}

void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

void Collider::FindAttachedRigidbody() {
    Rigidbody* before = _attachedRigidbody.Get();
    _attachedRigidbody = gameObject().GetComponentInParent<Rigidbody>();
    // A new body brings its object's listeners to the contacts under way.
    if (_slot >= 0 && _attachedRigidbody.Get() != before) ContactTracker::HearingMayGrow();
}

}  // namespace Vosk::Engine
