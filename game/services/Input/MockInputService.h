#pragma once
#include "services/Input/IInputService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockInputService : public IInputService {
public:
    void HandleDependenciesInjected() override;
    void Run() override;
    bool IsPointerOverUIObject(glm::vec2 mousePosition) override;
};

}  // namespace Vosk::Services::Runtime
