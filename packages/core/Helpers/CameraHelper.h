#pragma once
#include <glm/glm.hpp>

namespace Vosk::Engine {
class Camera;
}

namespace Vosk::Core::Runtime {

class CameraHelper {
public:
    // Where the ray through the pointer's screen position meets the horizontal
    // plane at height `yValue`.
    static glm::vec3 GetMouseWorldPositionAtY(const Engine::Camera& mainCamera, float yValue);
};

}  // namespace Vosk::Core::Runtime
