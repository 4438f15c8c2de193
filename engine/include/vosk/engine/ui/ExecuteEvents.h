#pragma once
#include <functional>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Engine::UI {

// Delivery of pointer events to the components that take them.
class ExecuteEvents {
public:
    // Calls `call` on every active component of `object` that is a `Handler`;
    // true when there was one.
    template <class Handler>
    static bool Execute(GameObject* object, const std::function<void(Handler&)>& call) {
        if (!object || !object->ActiveInHierarchy()) return false;
        bool handled = false;
        // By index: a handler may add components to its object.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            Component* component = object->Components()[i].get();
            auto* handler = dynamic_cast<Handler*>(component);
            if (!handler || !component->IsActiveAndEnabled()) continue;
            call(*handler);
            handled = true;
        }
        return handled;
    }

    // The object, from `object` up through its parents, that takes `Handler`.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
            GameObject& candidate = t->gameObject();
            for (const auto& component : candidate.Components()) {
                if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return &candidate;
            }
        }
        return nullptr;
    }

    // Sends to the handler object found from `object` up; returns it.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* object, const std::function<void(Handler&)>& call) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace Vosk::Engine::UI
