#pragma once

namespace Vosk::Engine {
class Collider;
}

namespace Vosk::Core::Runtime {

// An object that hears the trigger events of a collider on one of its children.
class IChildTriggerReceiver {
public:
    virtual ~IChildTriggerReceiver() = default;
    virtual void OnChildTriggerEnter(Engine::Collider& other) = 0;
    virtual void OnChildTriggerStay(Engine::Collider& other) = 0;
    virtual void OnChildTriggerExit(Engine::Collider& other) = 0;
};

}  // namespace Vosk::Core::Runtime
