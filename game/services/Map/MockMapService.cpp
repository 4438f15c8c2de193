#include "services/Map/MockMapService.h"

namespace Vosk::Services::Runtime {

void MockMapService::HandleDependenciesInjected() {}

const std::vector<Gates::Runtime::GridCell*>& MockMapService::PlayerGridCells() const {
    return _playerGridCells;
}

void MockMapService::Run() {}

void MockMapService::LoadMap() {}

void MockMapService::UnloadMap() {}

// Without a map every position counts as inside the grid, so placement is never refused.
bool MockMapService::IsPositionInGridArea(glm::vec3, bool) { return true; }

}  // namespace Vosk::Services::Runtime
