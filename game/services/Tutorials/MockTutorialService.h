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
    void HandleGameLoaded() override;
    bool TutorialCompleted() const override;
};

}  // namespace Vosk::Services::Runtime
