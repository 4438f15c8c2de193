#pragma once
#include "services/Vfx/IVfxService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: commands do nothing and every
// query answers a default.
class MockVfxService : public IVfxService {
public:
    void HandleDependenciesInjected() override;
    void Init(Maps::Runtime::WallView* wallView) override;
};

}  // namespace Vosk::Services::Runtime
