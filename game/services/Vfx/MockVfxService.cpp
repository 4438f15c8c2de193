/*
 * Implements the effects service with empty bodies, so calls show nothing.
 */
#include "services/Vfx/MockVfxService.h"

namespace Vosk::Services::Runtime {

void MockVfxService::HandleDependenciesInjected() {}

void MockVfxService::Init(Maps::Runtime::WallView*) {}

}  // namespace Vosk::Services::Runtime
