/*
 * Reads the camera tuning from its config record and rejects a field of view outside the open
 * range from 0 to 180.
 */
#include "services/Camera/CameraServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CameraServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_rotationSpeed", _rotationSpeed);
    reader.Field("_cameraShakeDuration", _cameraShakeDuration);
    reader.Field("_cameraShakeMagnitude", _cameraShakeMagnitude);
    reader.Field("_cameraPosition", _cameraPosition);
    reader.Field("_cameraRotation", _cameraRotation);
    reader.Field("_fieldOfView", _fieldOfView);
    reader.Colour("_backgroundColor", _backgroundColor);
    // Written as a negated range so that NaN fails too; 0 and 180 themselves are refused.
    if (!(_fieldOfView > 0.0f && _fieldOfView < 180.0f)) reader.Fail("_fieldOfView", "must be between 0 and 180 degrees");
}

}  // namespace Vosk::Services::Runtime
