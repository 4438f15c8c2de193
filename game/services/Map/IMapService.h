#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Gates/GateForward.h"

namespace Vosk::Services::Runtime {

// The battlefield: loads a fresh map for every fight and knows where the gate grids end.
class IMapService : public Core::Runtime::IVoskService {
public:
    virtual const std::vector<Gates::Runtime::GridCell*>& PlayerGridCells() const = 0;
    virtual void Run() = 0;
    virtual void LoadMap() = 0;
    virtual void UnloadMap() = 0;
    virtual bool IsPositionInGridArea(glm::vec3 targetPosition, bool isPlayerGrid = true) = 0;
};

}  // namespace Vosk::Services::Runtime
