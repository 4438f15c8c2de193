#include "services/Camera/MockCameraService.h"

namespace Vosk::Services::Runtime {

void MockCameraService::HandleDependenciesInjected() {}

}  // namespace Vosk::Services::Runtime
