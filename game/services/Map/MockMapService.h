#pragma once
#include "services/Map/IMapService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: commands do nothing and every
// query answers a default.
class MockMapService : public IMapService {
public:
    void HandleDependenciesInjected() override;
    const std::vector<Gates::Runtime::GridCell*>& PlayerGridCells() const override;
    void Run() override;
    void LoadMap() override;
    void UnloadMap() override;
    bool IsPositionInGridArea(glm::vec3 targetPosition, bool isPlayerGrid) override;

private:
    std::vector<Gates::Runtime::GridCell*> _playerGridCells;
};

}  // namespace Vosk::Services::Runtime
