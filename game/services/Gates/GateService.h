#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "features/Gates/GateType.h"
#include "services/Cards/ICardService.h"
#include "services/Gates/GateServiceSettings.h"
#include "services/Gates/IGateService.h"
#include "services/Input/IInputService.h"
#include "services/Map/IMapService.h"
#include "services/Unit/IUnitService.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Camera;
}

namespace Vosk::Services::Runtime {

// Owns every gate on the lane: the player buys a gate card and drags the gate onto free cells
// of the own half, picks placed gates up to move them or drops a carried gate on the card area
// for its price back; the opponent's gates are placed when asked. A gate changes each own unit
// that runs through it once, through the battle's team operations.
class GateService : public IGateService {
public:
    // Seconds a destroyed gate stays in the gate list after the end of a fight.
    static constexpr float DESTROYED_GATE_REMOVAL_DELAY = 0.5f;
    // The windows CanSpawnPlayerGate and CanSpawnEnemyGate look for, whatever the gates in play.
    static constexpr int SPAWN_CHECK_WINDOW_SIZE = 3;
    // The tutorial moves its gates onto these cells of the flattened player cell list.
    static constexpr int FIRST_TUTORIAL_GATE_CELL = 30;
    static constexpr int SECOND_TUTORIAL_GATE_CELL = 17;
    static constexpr int FIRST_TUTORIAL_GATE_SIZE = 3;
    static constexpr int SECOND_TUTORIAL_GATE_SIZE = 1;
    static constexpr std::size_t GATE_TYPE_COUNT = 5;

    using Window = std::vector<Gates::Runtime::GridCell*>;

    GateService();
    ~GateService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;

    bool IsPlacingAGate() const override { return _mouseGate != nullptr; }
    bool CanSpawnEnemyGate() const override;
    bool CanSpawnPlayerGate() const override;
    void InitGrid(Gates::Runtime::GridView* gridView,
                  Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;
    void BuyGate(Gates::Runtime::GateModel* gateModel) override;
    Gates::Runtime::Gate* SpawnEnemyGate(Gates::Runtime::GateModel* model,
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

    // The pointer handlers the input service calls.
    void HandleClickDown(glm::vec2 screenPosition);
    void HandleClickHold(glm::vec2 screenPosition);
    void HandleClickUp(glm::vec2 screenPosition);
    // Called by a gate view once per unit and gate.
    void HandleUnitEnteredGate(Units::Runtime::Unit* unit, Gates::Runtime::Gate* gate);

    // Where the camera's ray through a screen point meets the ground; the origin for a level ray.
    glm::vec3 ScreenToMapPosition(glm::vec2 screenPosition) const;
    // The player cell nearest to the point within reach; a tie goes to the later cell in row order.
    Gates::Runtime::GridCell* GetGridCellClosestToPosition(glm::vec3 point) const;
    Gates::Runtime::GridCell* GetFreeGridCellClosestToPosition(glm::vec3 point) const;
    // The first window of `size` holding the start cell that `currentGate` may stand on, trying
    // the one that ends at the cell first; empty when none fits.
    Window FindBestPlacementCandidate(const Gates::Runtime::GridCell* startCell, int size,
                                      const Gates::Runtime::Gate* currentGate) const;

    // Placed gates of both sides, in order of placement.
    const std::vector<Gates::Runtime::Gate*>& All() const { return _all; }
    // The gate the player carries, or nothing.
    Gates::Runtime::Gate* MouseGate() const { return _mouseGate; }
    bool CanMoveMouseGate() const { return _canMoveMouseGate; }
    // Units each kind of gate has changed since start-up.
    std::int64_t UnitsChanged(Gates::Runtime::GateType type) const;
    const GateServiceSettings* Settings() const { return _settings; }

private:
    Gates::Runtime::Gate* MakeGate(Gates::Runtime::GateModel* model, glm::vec3 position, bool isPlayerGate);
    Gates::Runtime::Gate* ReusableGate(const Gates::Runtime::GateModel& model) const;
    Gates::Runtime::GridCell* ClosestPlayerCell(glm::vec3 point, bool freeOnly) const;
    Window WindowForFinger(glm::vec2 screenPosition) const;
    bool IsPlacementValid(const Window& cells, const Gates::Runtime::Gate* currentGate) const;
    bool HasFreeWindow(int size, const std::vector<Gates::Runtime::GridRowView*>& rows) const;
    bool IsInGateList(const Gates::Runtime::Gate* gate) const;
    void RemoveFromGateList(const Gates::Runtime::Gate* gate);
    void GiveBackMouseGate();
    void CommitGatePlacement(const Window& cells);
    void HideBuildArea();
    void DestroyAllOfSide(bool playerGates);
    void MoveTutorialGate(Gates::Runtime::Gate* gate, int cellIndex, int size);
    void ApplyGateEffect(Units::Runtime::Unit* unit, Gates::Runtime::Gate* gate);

    Engine::Camera* _mainCamera = nullptr;
    ICardService* _cardService = nullptr;
    IInputService* _inputService = nullptr;
    IMapService* _mapService = nullptr;
    IUnitService* _unitService = nullptr;
    GateServiceSettings* _settings = nullptr;

    // Every gate made since the last unload. Units remember the gates they passed by address,
    // so a gate's memory is kept until the unload, and a destroyed gate serves a new one only
    // after the units on the field forgot it.
    std::vector<std::unique_ptr<Gates::Runtime::Gate>> _made;
    std::vector<Gates::Runtime::Gate*> _all;
    // The gates a stage end destroys, listed apart: destroying them calls out of the service.
    std::vector<Gates::Runtime::Gate*> _sideGates;
    Engine::Ref<Gates::Runtime::GridView> _gridView;
    Engine::Ref<Maps::Runtime::HighlightedGroundView> _highlightedGroundView;
    glm::vec3 _startPosition{0.0f};
    Gates::Runtime::Gate* _mouseGate = nullptr;
    bool _canMoveMouseGate = true;
    std::array<std::int64_t, GATE_TYPE_COUNT> _unitsChanged{};
    // Reused for every multiply gate's copy, so a passing unit allocates nothing.
    std::vector<glm::vec3> _copyPositions;
};

}  // namespace Vosk::Services::Runtime
