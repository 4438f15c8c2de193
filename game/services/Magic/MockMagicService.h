#pragma once
#include "services/Magic/IMagicService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockMagicService : public IMagicService {
public:
    void HandleDependenciesInjected() override;
    void Init(Maps::Runtime::WallView* wallView,
              Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;
};

}  // namespace Vosk::Services::Runtime
