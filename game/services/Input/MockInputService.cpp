/*
 * Leaves Run empty and reports every screen point as clear of the interface.
 */
#include "services/Input/MockInputService.h"

namespace Vosk::Services::Runtime {

void MockInputService::HandleDependenciesInjected() {}

void MockInputService::Run() {}

bool MockInputService::IsPointerOverUIObject(glm::vec2) { return false; }

}  // namespace Vosk::Services::Runtime
