/*
 * Does nothing on a shake request, so callers need no special case.
 */
#include "services/Camera/MockCameraService.h"

namespace Vosk::Services::Runtime {

void MockCameraService::HandleDependenciesInjected() {}

void MockCameraService::CameraShake() {}

}  // namespace Vosk::Services::Runtime
