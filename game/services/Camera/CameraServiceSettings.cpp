#include "services/Camera/CameraServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CameraServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_rotationSpeed", _rotationSpeed);
    reader.Field("_cameraShakeDuration", _cameraShakeDuration);
    reader.Field("_cameraShakeMagnitude", _cameraShakeMagnitude);
}

}  // namespace Vosk::Services::Runtime
