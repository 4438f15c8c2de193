#pragma once

namespace Vosk::Engine {
class Object;
}

namespace Vosk::Core::Runtime {

// What walks into action areas: told when it reaches an area and its centre.
class IActionAreaTriggerer {
public:
    virtual ~IActionAreaTriggerer() = default;
    virtual void HandleAreaCenterEntered(Engine::Object* area) = 0;
    virtual void HandleAreaCenterExited(Engine::Object* area) = 0;
    virtual void HandleAreaEntered(Engine::Object* area) = 0;
};

}  // namespace Vosk::Core::Runtime
