#pragma once
#include <glm/vec3.hpp>

#include "services/Camera/CameraServiceSettings.h"
#include "services/Camera/ICameraService.h"
#include "services/Input/IInputService.h"

namespace Vosk::Engine {
class Camera;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Services::Runtime {

// Keeps the scene camera's resting position and shakes the camera when a fight is decided.
// Nothing else moves the camera.
class CameraService : public ICameraService {
public:
    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;

    void CameraShake() override;
    void AdjustCameraSize() {}

    float DefaultFOV() const { return _defaultFOV; }
    glm::vec3 OriginalPosition() const { return _originalPosition; }

private:
    void ShakeFrame();

    IInputService* _inputService = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    CameraServiceSettings* _settings = nullptr;

    Engine::Transform* _mainCameraTransform = nullptr;
    float _defaultFOV = 0.0f;
    glm::vec3 _originalPosition{0.0f};
    Core::Runtime::VoskTimer* _shakeTimer = nullptr;
};

}  // namespace Vosk::Services::Runtime
