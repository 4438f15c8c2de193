#pragma once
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

private:
    float _rotationSpeed = 0.0f;
    float _cameraShakeDuration = 0.4f;
    float _cameraShakeMagnitude = 0.2f;
};

}  // namespace Vosk::Services::Runtime
