/*
 * Answers null for the current arena and false for the first fight; Run and injection do nothing.
 */
#include "services/Arenas/MockArenaService.h"

namespace Vosk::Services::Runtime {

void MockArenaService::HandleDependenciesInjected() {}

Arenas::Runtime::Arena* MockArenaService::CurrentArena() const { return nullptr; }

bool MockArenaService::IsFirstFight() const { return false; }

void MockArenaService::Run() {}

}  // namespace Vosk::Services::Runtime
