#include "vosk/engine/Rigidbody.h"

#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Engine {

// Colliders already switched on below this object now belong to it.
void Rigidbody::Awake() {
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) collider->FindAttachedRigidbody();
}

}  // namespace Vosk::Engine
