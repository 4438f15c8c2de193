#pragma once
#include "services/Gates/IGateService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockGateService : public IGateService {
public:
    void HandleDependenciesInjected() override;
    bool IsPlacingAGate() const override;
    bool CanSpawnEnemyGate() const override;
    bool CanSpawnPlayerGate() const override;
    void InitGrid(Gates::Runtime::GridView* gridView,
                  Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;
    void BuyGate(Gates::Runtime::GateModel* gateModel) override;
    Gates::Runtime::Gate* SpawnEnemyGate(
        Gates::Runtime::GateModel* model,
        const std::vector<Gates::Runtime::GridCell*>& cells) override;
    void GetAvailableCellsForGate(int size, const std::vector<Gates::Runtime::GridRowView*>& rows,
                                  std::vector<GridWindow>& windows) override;
    void DestroyAll() override;
    void DestroyAllEnemyGates() override;
    void DestroyAllPlayerGates() override;
    void MoveFirstTutorialGate() override;
    void MoveSecondTutorialGate() override;
    void LetGoOfMouseGate() override;
    glm::vec3 GetAveragePosition(const std::vector<Gates::Runtime::GridCell*>& cells) override;
};

}  // namespace Vosk::Services::Runtime
