#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of ITutorialService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class TutorialServiceEvents {
public:
    virtual ~TutorialServiceEvents() = default;

    virtual Engine::Event<glm::vec3>& OnTutorialStepCreate() { return _onTutorialStepCreate; }
    virtual Engine::Event<>& OnTutorialStepFinished() { return _onTutorialStepFinished; }
    virtual Engine::Event<glm::vec3, int>& OnTutorialStepVfx() { return _onTutorialStepVfx; }
    virtual Engine::Event<>& OnTutorialVfxDelete() { return _onTutorialVfxDelete; }

protected:
    Engine::Event<glm::vec3> _onTutorialStepCreate;
    Engine::Event<> _onTutorialStepFinished;
    Engine::Event<glm::vec3, int> _onTutorialStepVfx;
    Engine::Event<> _onTutorialVfxDelete;
};

}  // namespace Vosk::Services::Runtime
