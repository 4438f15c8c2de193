#pragma once
#include <vector>

namespace Vosk::Engine {
class Camera;
}

namespace Vosk::Core::Runtime {

class IVoskService;
class ISettingsSource;

// The injection marker's home. A service marks a field by listing it in its
// DeclareInjectedFields; Inject wires every listed field of every service.
class VoskInjectAttribute {
public:
    // For every marked field, in service order then declaration order:
    // "_mainCamera" takes the camera; "_settings" takes the first settings
    // field of exactly its declared type; any other field takes the first
    // service that is an instance of its declared type. A field nothing matches
    // keeps its value. Only when every field is set does each service hear
    // HandleDependenciesInjected, in service order.
    static void Inject(const std::vector<IVoskService*>& services, Vosk::Engine::Camera* mainCamera,
                       const ISettingsSource& settings);
};

}  // namespace Vosk::Core::Runtime
