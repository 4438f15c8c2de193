#pragma once
#include "services/Input/IInputService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockInputService : public IInputService {
public:
    void HandleDependenciesInjected() override;
    Engine::Event<glm::vec2>& OnClickDown() override;
    Engine::Event<glm::vec2>& OnClickHold() override;
    Engine::Event<glm::vec2>& OnClickUp() override;
    Engine::Event<glm::vec2>& OnClick() override;
    void Run() override;
    bool IsPointerOverUIObject(glm::vec2 mousePosition) override;

private:
    Engine::Event<glm::vec2> _onClickDown;
    Engine::Event<glm::vec2> _onClickHold;
    Engine::Event<glm::vec2> _onClickUp;
    Engine::Event<glm::vec2> _onClick;
};

}  // namespace Vosk::Services::Runtime
