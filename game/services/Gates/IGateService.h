#pragma once
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Gates/GateForward.h"
#include "features/Map/MapForward.h"
#include "features/Unit/UnitForward.h"
#include "services/Gates/GateServiceEvents.h"

namespace Vosk::Services::Runtime {

// A run of neighbouring cells of one row, where a gate of its length can stand.
using GridWindow = std::span<Gates::Runtime::GridCell>;

// Buying, placing, moving and destroying gates on the placement grid.
class IGateService : public Core::Runtime::IVoskService, public GateServiceEvents {
public:
    virtual bool IsPlacingAGate() const = 0;
    virtual bool CanSpawnEnemyGate() const = 0;
    virtual bool CanSpawnPlayerGate() const = 0;
    virtual void InitGrid(Gates::Runtime::GridView* gridView,
                          Maps::Runtime::HighlightedGroundView* highlightedGroundView) = 0;
    virtual void BuyGate(Gates::Runtime::GateModel* gateModel) = 0;
    virtual Gates::Runtime::Gate* SpawnEnemyGate(
        Gates::Runtime::GateModel* model, const std::vector<Gates::Runtime::GridCell*>& cells) = 0;
    // Fills `windows` with every free window of `size` cells in the given rows, row by row.
    // The caller keeps the list, so asking again costs no allocation.
    virtual void GetAvailableCellsForGate(int size, const std::vector<Gates::Runtime::GridRowView*>& rows,
                                          std::vector<GridWindow>& windows) = 0;
    virtual void DestroyAll() = 0;
    virtual void DestroyAllEnemyGates() = 0;
    virtual void DestroyAllPlayerGates() = 0;
    virtual void MoveFirstTutorialGate() = 0;
    virtual void MoveSecondTutorialGate() = 0;
    virtual void LetGoOfMouseGate() = 0;
    virtual glm::vec3 GetAveragePosition(const std::vector<Gates::Runtime::GridCell*>& cells) = 0;
};

}  // namespace Vosk::Services::Runtime
