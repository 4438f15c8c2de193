#include "services/Input/MockInputService.h"

namespace Vosk::Services::Runtime {

void MockInputService::HandleDependenciesInjected() {}

Engine::Event<glm::vec2>& MockInputService::OnClickDown() { return _onClickDown; }

Engine::Event<glm::vec2>& MockInputService::OnClickHold() { return _onClickHold; }

Engine::Event<glm::vec2>& MockInputService::OnClickUp() { return _onClickUp; }

Engine::Event<glm::vec2>& MockInputService::OnClick() { return _onClick; }

void MockInputService::Run() {}

bool MockInputService::IsPointerOverUIObject(glm::vec2) { return false; }

}  // namespace Vosk::Services::Runtime
