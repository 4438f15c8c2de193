/*
 * Keeps a collider known to the physics world while it is enabled.
 */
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

void Collider::FindAttachedRigidbody() { _attachedRigidbody = gameObject().GetComponentInParent<Rigidbody>(); }

}  // namespace Vosk::Engine
