/*
 * Relays trigger events to a receiver looked up once in Awake, so a later change of parent is not
 * noticed. Without a receiver, the events are dropped.
 */
#include "core/Components/TriggerForwarder.h"

#include "vosk/engine/GameObject.h"

namespace Vosk::Core::Runtime {

void TriggerForwarder::Awake() { _parent = gameObject().GetComponentInParent<IChildTriggerReceiver>(); }

void TriggerForwarder::OnTriggerEnter(Engine::Collider& other) {
    if (_parent) _parent->OnChildTriggerEnter(other);
}

void TriggerForwarder::OnTriggerStay(Engine::Collider& other) {
    if (_parent) _parent->OnChildTriggerStay(other);
}

void TriggerForwarder::OnTriggerExit(Engine::Collider& other) {
    if (_parent) _parent->OnChildTriggerExit(other);
}

}  // namespace Vosk::Core::Runtime
