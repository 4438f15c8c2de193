/*
 * Answers both completion queries with false and ignores the other calls, so whoever asks sees a
 * tutorial that is not finished.
 */
#include "services/Tutorials/MockTutorialService.h"

namespace Vosk::Services::Runtime {

void MockTutorialService::HandleDependenciesInjected() {}

void MockTutorialService::Init(Maps::Runtime::HighlightedGroundView*) {}

bool MockTutorialService::IsCompleted() const { return false; }

void MockTutorialService::HandleGameLoaded() {}

bool MockTutorialService::TutorialCompleted() const { return false; }

}  // namespace Vosk::Services::Runtime
