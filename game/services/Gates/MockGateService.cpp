/*
 * Accepts every gate request and does nothing with it: the commands have empty bodies and the
 * three state queries say false, so code written against IGateService can run without a grid.
 */
#include "services/Gates/MockGateService.h"

namespace Vosk::Services::Runtime {

void MockGateService::HandleDependenciesInjected() {}

bool MockGateService::IsPlacingAGate() const { return false; }

bool MockGateService::CanSpawnEnemyGate() const { return false; }

bool MockGateService::CanSpawnPlayerGate() const { return false; }

void MockGateService::InitGrid(Gates::Runtime::GridView*, Maps::Runtime::HighlightedGroundView*) {}

void MockGateService::BuyGate(Gates::Runtime::GateModel*) {}

Gates::Runtime::Gate* MockGateService::SpawnEnemyGate(
    Gates::Runtime::GateModel*, const std::vector<Gates::Runtime::GridCell*>&) {
    // The result is null whatever model and cells are passed.
    return nullptr;
}

void MockGateService::GetAvailableCellsForGate(int, const std::vector<Gates::Runtime::GridRowView*>&,
                                               std::vector<GridWindow>& windows) {
    // The list belongs to the caller and may still hold windows from an earlier call, so it is
    // emptied to mean that no window is free.
    windows.clear();
}

void MockGateService::DestroyAll() {}

void MockGateService::DestroyAllEnemyGates() {}

void MockGateService::DestroyAllPlayerGates() {}

void MockGateService::MoveFirstTutorialGate() {}

void MockGateService::MoveSecondTutorialGate() {}

void MockGateService::LetGoOfMouseGate() {}

glm::vec3 MockGateService::GetAveragePosition(const std::vector<Gates::Runtime::GridCell*>&) {
    return glm::vec3(0.0f);
}

}  // namespace Vosk::Services::Runtime
