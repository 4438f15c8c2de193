#pragma once
#include "vosk/engine/GameObject.h"

namespace Vosk::Engine::UI {

// Calls `visit` with every live component of `object` that is a `T`, in
// order, without building a list: the UI walks its trees every frame and a
// frame must not touch the heap.
template <class T, class Visit>
void ForEachComponent(const GameObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
}

}  // namespace Vosk::Engine::UI
