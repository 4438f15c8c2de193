#pragma once
#include <glm/glm.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of CameraService, asset "CFG_CameraServiceSettings".
class CameraServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Kept for the designers' records; no behaviour turns the camera.
    float RotationSpeed() const { return _rotationSpeed; }
    float CameraShakeDuration() const { return _cameraShakeDuration; }
    // World units of the largest sideways and vertical offset of a shake.
    float CameraShakeMagnitude() const { return _cameraShakeMagnitude; }
    // Where the scene camera rests: world position, Euler angles in degrees
    // (x tips the view down), vertical field of view in degrees, and the colour
    // behind everything.
    glm::vec3 CameraPosition() const { return _cameraPosition; }
    glm::vec3 CameraRotation() const { return _cameraRotation; }
    float FieldOfView() const { return _fieldOfView; }
    glm::vec4 BackgroundColor() const { return _backgroundColor; }

private:
    float _rotationSpeed = 0.0f;
    float _cameraShakeDuration = 0.4f;
    float _cameraShakeMagnitude = 0.2f;
    glm::vec3 _cameraPosition{0.0f, 28.0f, -24.0f};
    glm::vec3 _cameraRotation{52.0f, 0.0f, 0.0f};
    float _fieldOfView = 54.0f;
    glm::vec4 _backgroundColor{0.45f, 0.62f, 0.85f, 1.0f};
};

}  // namespace Vosk::Services::Runtime
