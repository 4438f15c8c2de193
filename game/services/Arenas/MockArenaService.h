#pragma once
#include "services/Arenas/IArenaService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockArenaService : public IArenaService {
public:
    void HandleDependenciesInjected() override;
    Arenas::Runtime::Arena* CurrentArena() const override;
    bool IsFirstFight() const override;
    void Run() override;
};

}  // namespace Vosk::Services::Runtime
