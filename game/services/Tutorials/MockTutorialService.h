#pragma once
#include "services/Tutorials/ITutorialService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockTutorialService : public ITutorialService {
public:
    void HandleDependenciesInjected() override;
    void Init(Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;
    bool IsCompleted() const override;
    Engine::Event<glm::vec3>& OnTutorialStepCreate() override;
    Engine::Event<>& OnTutorialStepFinished() override;
    void HandleGameLoaded() override;
    Engine::Event<glm::vec3, int>& OnTutorialStepVfx() override;
    Engine::Event<>& OnTutorialVfxDelete() override;
    bool TutorialCompleted() const override;

private:
    Engine::Event<glm::vec3> _onTutorialStepCreate;
    Engine::Event<> _onTutorialStepFinished;
    Engine::Event<glm::vec3, int> _onTutorialStepVfx;
    Engine::Event<> _onTutorialVfxDelete;
};

}  // namespace Vosk::Services::Runtime
