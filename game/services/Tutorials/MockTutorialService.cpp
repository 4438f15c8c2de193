#include "services/Tutorials/MockTutorialService.h"

namespace Vosk::Services::Runtime {

void MockTutorialService::HandleDependenciesInjected() {}

void MockTutorialService::Init(Maps::Runtime::HighlightedGroundView*) {}

bool MockTutorialService::IsCompleted() const { return false; }

Engine::Event<glm::vec3>& MockTutorialService::OnTutorialStepCreate() {
    return _onTutorialStepCreate;
}

Engine::Event<>& MockTutorialService::OnTutorialStepFinished() { return _onTutorialStepFinished; }

void MockTutorialService::HandleGameLoaded() {}

Engine::Event<glm::vec3, int>& MockTutorialService::OnTutorialStepVfx() {
    return _onTutorialStepVfx;
}

Engine::Event<>& MockTutorialService::OnTutorialVfxDelete() { return _onTutorialVfxDelete; }

bool MockTutorialService::TutorialCompleted() const { return false; }

}  // namespace Vosk::Services::Runtime
