/*
 * Ignores the wall and ground it is given and needs no dependencies.
 */
#include "services/Magic/MockMagicService.h"

namespace Vosk::Services::Runtime {

void MockMagicService::HandleDependenciesInjected() {}

void MockMagicService::Init(Maps::Runtime::WallView*, Maps::Runtime::HighlightedGroundView*) {}

}  // namespace Vosk::Services::Runtime
