/*
 * Shakes the main camera around the local position it had at injection. A timer drives ShakeFrame,
 * and its end puts the camera back.
 */
#include "services/Camera/CameraService.h"

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Services::Runtime {

using Core::Runtime::VoskRoutineRunner;

void CameraService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_inputService", _inputService).Value("_mainCamera", _mainCamera).Value("_settings", _settings);
}

void CameraService::HandleDependenciesInjected() {
    // Without a camera the transform stays null, which turns CameraShake into a no-op.
    if (!_mainCamera) return;
    _mainCameraTransform = &_mainCamera->transform();
    _defaultFOV = _mainCamera->FieldOfView();
    _originalPosition = _mainCameraTransform->LocalPosition();
}

void CameraService::CameraShake() {
    if (!_mainCameraTransform) return;
    // A new shake replaces the running one and lasts its full duration.
    if (_shakeTimer) _shakeTimer->Stop(this);
    _shakeTimer = VoskRoutineRunner::Run(
        this, _settings->CameraShakeDuration(), [this](float) { ShakeFrame(); },
        [this] {
            _mainCameraTransform->SetLocalPosition(_originalPosition);
            _shakeTimer = nullptr;
        });
}

void CameraService::ShakeFrame() {
    const float magnitude = _settings->CameraShakeMagnitude();
    const float x = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
    const float y = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
    // Offsets start from the resting position, so they do not add up: with magnitude 0.5, x and y
    // each stay within 0.5 of it.
    _mainCameraTransform->SetLocalPosition(_originalPosition + glm::vec3(x, y, 0.0f));
}

}  // namespace Vosk::Services::Runtime
