/*
 * Turns pointer input into gates bought, dragged, placed, moved or sold on the grid, and applies a
 * gate's effect to a unit that enters it. A bought gate lives in _made and _mouseGate only and
 * joins _all when it is placed; a picked-up gate is in _all already, and that difference decides
 * how a release ends. Cells carry the taken marks the searches rely on, so picking up, placing and
 * putting back must keep them in step with the gates. InitGrid has to supply a grid before a cell
 * can be found.
 */
#include "services/Gates/GateService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/gtx/norm.hpp>

#include "content/GateTemplates.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GateView.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Services::Runtime {

using Gates::Runtime::Gate;
using Gates::Runtime::GateModel;
using Gates::Runtime::GateType;
using Gates::Runtime::GateView;
using Gates::Runtime::GridCell;
using Gates::Runtime::GridRowView;
using Units::Runtime::Unit;

// The single slot is overwritten for each multiply effect, so ApplyGateEffect can write index 0
// without resizing.
GateService::GateService() : _copyPositions(1) {}
// Defined here because deleting through the unique_ptrs in _made needs the complete Gate type.
GateService::~GateService() = default;

void GateService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Value("_mainCamera", _mainCamera)
        .Service("_cardService", _cardService)
        .Service("_inputService", _inputService)
        .Service("_mapService", _mapService)
        .Service("_unitService", _unitService)
        .Value("_settings", _settings);
}

void GateService::HandleDependenciesInjected() {
    // The handlers capture this and are not removed in this class, so the service has to live as
    // long as the input events can be raised.
    _inputService->OnClickDown() += [this](glm::vec2 position) { HandleClickDown(position); };
    _inputService->OnClickHold() += [this](glm::vec2 position) { HandleClickHold(position); };
    _inputService->OnClickUp() += [this](glm::vec2 position) { HandleClickUp(position); };
    // The callback is set once for the gate view class as a whole and leads each entry back to
    // HandleUnitEnteredGate.
    GateView::InitStatic(_settings->GateViewSettings(),
                         [this](Unit* unit, Gate* gate) { HandleUnitEnteredGate(unit, gate); });
    GridCell::InitStatic(_settings->GridCellSettings());
    Content::Runtime::RegisterGateTemplates(_settings->GateLooks());
}

// ---- Grid queries ---------------------------------------------------------

bool GateService::CanSpawnEnemyGate() const {
    // The answer is for a run of three cells, whatever gate is meant: a grid whose longest free
    // run is two says no, even though a one-cell gate would fit. Without a grid the answer is no
    // as well.
    return _gridView && HasFreeWindow(SPAWN_CHECK_WINDOW_SIZE, _gridView->EnemyRows());
}

bool GateService::CanSpawnPlayerGate() const {
    return _gridView && HasFreeWindow(SPAWN_CHECK_WINDOW_SIZE, _gridView->PlayerRows());
}

void GateService::InitGrid(Gates::Runtime::GridView* gridView,
                           Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    _gridView = gridView;
    _highlightedGroundView = highlightedGroundView;
    // A null grid is accepted: the spawn checks then answer false and the cell searches find
    // nothing.
    if (!gridView) return;
    for (const auto* rows : {&gridView->PlayerRows(), &gridView->EnemyRows()}) {
        for (GridRowView* row : *rows) {
            for (GridCell& cell : row->GridCells()) cell.PrepareTakenMarker();
        }
    }
}

// Collects each free run of the wanted length, overlapping ones included: a free row of 5 cells
// gives size 3 the windows starting at 0, 1 and 2. The windows view the row's own cells and copy
// nothing, so they are valid only while those cells stay where they are.
void GateService::GetAvailableCellsForGate(int size, const std::vector<GridRowView*>& rows,
                                           std::vector<GridWindow>& windows) {
    windows.clear();
    if (size <= 0) return;
    const auto length = static_cast<std::size_t>(size);
    for (GridRowView* row : rows) {
        GridWindow cells(row->GridCells());
        // Adding the length on the left avoids the unsigned wrap that cells.size() - length would
        // give for a row shorter than the gate.
        for (std::size_t s = 0; s + length <= cells.size(); ++s) {
            const GridWindow window = cells.subspan(s, length);
            if (std::none_of(window.begin(), window.end(), [](const GridCell& cell) { return cell.IsTaken(); })) {
                windows.push_back(window);
            }
        }
    }
}

// Counts free cells in a row instead of building windows. For size 3, the cells free, free, taken,
// free, free, free count 1, 2, 0, 1, 2, 3 and the last one answers yes. The count starts again
// with each row, so a run cannot span two rows.
bool GateService::HasFreeWindow(int size, const std::vector<GridRowView*>& rows) const {
    for (const GridRowView* row : rows) {
        int freeRun = 0;
        for (const GridCell& cell : row->GridCells()) {
            freeRun = cell.IsTaken() ? 0 : freeRun + 1;
            if (freeRun >= size) return true;
        }
    }
    return false;
}

glm::vec3 GateService::GetAveragePosition(const std::vector<GridCell*>& cells) {
    // An empty list would divide by zero below, so it answers the origin.
    if (cells.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const GridCell* cell : cells) sum += cell->Position();
    return sum / static_cast<float>(cells.size());
}

// Follows the camera ray to height zero: from a height of 10 with a direction of -0.5 in y, the
// distance is -10 / -0.5 = 20. Without a camera the answer is the origin.
glm::vec3 GateService::ScreenToMapPosition(glm::vec2 screenPosition) const {
    if (!_mainCamera) return glm::vec3(0.0f);
    const Engine::Ray ray = _mainCamera->ScreenPointToRay(screenPosition);
    if (ray.direction.y == 0.0f) return glm::vec3(0.0f);
    const glm::vec3 point = ray.GetPoint(-ray.origin.y / ray.direction.y);
    // Height is set to exactly zero, so rounding along the ray cannot lift a dragged gate off the
    // ground.
    return {point.x, 0.0f, point.z};
}

GridCell* GateService::GetGridCellClosestToPosition(glm::vec3 point) const { return ClosestPlayerCell(point, false); }

GridCell* GateService::GetFreeGridCellClosestToPosition(glm::vec3 point) const {
    return ClosestPlayerCell(point, true);
}

// Shared search behind both closest-cell queries, over the player's rows only. It answers null
// when there is no grid or no fitting cell is within reach, so callers must check the result.
GridCell* GateService::ClosestPlayerCell(glm::vec3 point, bool freeOnly) const {
    if (!_gridView) return nullptr;
    GridCell* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (GridRowView* row : _gridView->PlayerRows()) {
        for (GridCell& cell : row->GridCells()) {
            if (freeOnly && cell.IsTaken()) continue;
            const float distance = glm::distance2(cell.Position(), point);
            // Both sides are squared, which saves the root: a setting of 4 means a reach of 2
            // world units.
            if (distance > _settings->MouseCellMaxSqrWorldDistance()) continue;
            // Equal distances go to the later cell.
            if (distance <= closestDistance) {
                closest = &cell;
                closestDistance = distance;
            }
        }
    }
    return closest;
}

// Slides a window along the start cell's row so that it always contains that cell. With 6 cells,
// size 3 and the start at index 4, s runs from max(0, 2) = 2 to min(3, 4) = 3, trying cells 2 to
// 4, then 3 to 5. A row shorter than the gate makes the upper bound negative and tries nothing.
GateService::Window GateService::FindBestPlacementCandidate(const GridCell* startCell, int size,
                                                            const Gate* currentGate) const {
    if (!startCell || !_gridView || size <= 0) return {};
    for (GridRowView* row : _gridView->PlayerRows()) {
        auto& cells = row->GridCells();
        const int length = static_cast<int>(cells.size());
        // Cells are matched by address, so the start cell must come from the grid itself; a copy
        // with the same position would not be found.
        const auto found = std::find_if(cells.begin(), cells.end(), [startCell](const GridCell& c) { return &c == startCell; });
        if (found == cells.end()) continue;
        const int k = static_cast<int>(found - cells.begin());
        for (int s = std::max(0, k - size + 1); s <= std::min(length - size, k); ++s) {
            Window window;
            for (int i = s; i < s + size; ++i) window.push_back(&cells[static_cast<std::size_t>(i)]);
            if (IsPlacementValid(window, currentGate)) return window;
        }
    }
    return {};
}

// A taken cell still counts as free for the gate that stands on it, so a gate can shift onto a
// window overlapping its present one. MoveTutorialGate needs this, as it searches while the gate's
// cells are still marked. A gate not yet placed gets no such exception.
bool GateService::IsPlacementValid(const Window& cells, const Gate* currentGate) const {
    return std::all_of(cells.begin(), cells.end(), [currentGate](const GridCell* cell) {
        if (!cell->IsBuildable()) return false;
        if (!cell->IsTaken()) return true;
        if (!currentGate || !currentGate->IsPlaced()) return false;
        const auto& own = currentGate->Cells();
        return std::find(own.begin(), own.end(), cell) != own.end();
    });
}

// ---- Buying and placing ---------------------------------------------------

// A gone gate's record and hidden view serve the next gate of its template, so a
// fight that goes on placing gates builds no more of them once it has enough.
Gate* GateService::MakeGate(GateModel* model, glm::vec3 position, bool isPlayerGate) {
    if (Gate* gate = ReusableGate(*model)) {
        // Units remember the gates they passed by address: the new gate must be new to them.
        _unitService->ForgetGate(gate);
        gate->Reuse(model, isPlayerGate, position);
        return gate;
    }
    // Callers get null when this fails and must stop there; BuyGate does so before it takes the
    // price.
    Engine::GameObject* object = Engine::Templates::Instantiate(model->Template(), position);
    GateView* view = object ? object->GetComponent<GateView>() : nullptr;
    if (!view) {
        if (object) object->scene().Destroy(object);
        Engine::Log::Error("Gate card " + model->Name() + " (" + model->AssetName() + "): template " +
                           model->Template() + " makes no gate; the card does nothing");
        return nullptr;
    }
    // _made owns the gate while the other lists hold plain pointers. Growing the vector moves the
    // unique_ptrs, not the gates, so those pointers stay good until DestroyAll.
    _made.push_back(std::make_unique<Gate>(view, model, isPlayerGate));
    return _made.back().get();
}

// Not while the destroyed gate still waits to leave the gate list.
Gate* GateService::ReusableGate(const GateModel& model) const {
    // Only the template has to match, not the model, which is why MakeGate hands the new model to
    // Reuse.
    for (const auto& gate : _made) {
        if (gate->CanBeReused() && gate.get() != _mouseGate && gate->Model()->Template() == model.Template() &&
            !IsInGateList(gate.get())) {
            return gate.get();
        }
    }
    return nullptr;
}

void GateService::BuyGate(GateModel* gateModel) {
    // A second gate in the hand would leave the first, already paid for, with nobody to place it.
    if (_mouseGate) {
        Engine::Log::Warning("BuyGate: a gate is already being placed");
        return;
    }
    Gate* gate = MakeGate(gateModel, glm::vec3(0.0f), true);
    if (!gate) return;
    _mouseGate = gate;
    // The price is taken now, before a place is known. HandleClickUp later either confirms the
    // spending or has GiveBackMouseGate return it.
    _cardService->SetFlowValue(_cardService->Flow() - static_cast<float>(gate->Price()));
    if (_highlightedGroundView) _highlightedGroundView->HighlightArea(_settings->GateBuildArea());
}

// Puts a gate straight onto the given cells without checking that they are free, so the caller has
// to choose them, for example with GetAvailableCellsForGate. The gate is listed before the event,
// so handlers already find it in All().
Gate* GateService::SpawnEnemyGate(GateModel* model, const std::vector<GridCell*>& cells) {
    Gate* gate = MakeGate(model, GetAveragePosition(cells), false);
    if (!gate) return nullptr;
    gate->AssignCells(cells);
    _all.push_back(gate);
    _onGateSpawned(gate);
    return gate;
}

void GateService::HandleClickDown(glm::vec2 screenPosition) {
    // With a gate in the hand a new press changes nothing, so a bought gate can be carried through
    // several presses until a release settles it.
    if (!_canMoveMouseGate || _mouseGate || !_gridView || _inputService->IsPointerOverUIObject(screenPosition)) return;
    // This search includes taken cells, since the aim is to hit a gate, and uses the bare finger
    // position without the drag offset.
    const GridCell* cell = GetGridCellClosestToPosition(ScreenToMapPosition(screenPosition));
    if (!cell || !cell->IsTaken()) return;
    const auto owner = std::find_if(_all.begin(), _all.end(), [cell](const Gate* gate) {
        const auto& cells = gate->Cells();
        return gate->IsPlayerGate() && std::find(cells.begin(), cells.end(), cell) != cells.end();
    });
    if (owner == _all.end()) return;
    _mouseGate = *owner;
    _startPosition = _mouseGate->Position();
    // Freeing the cells lets the free-cell search find them again, so the gate can be dropped
    // where it was. The gate keeps its cell list, which HandleClickUp needs to mark them again.
    for (GridCell* own : _mouseGate->Cells()) own->SetIsTaken(false);
    _onGateClicked();
}

// Moves only the gate's position, snapping it to a fitting window or letting it follow the finger.
// No cell is marked until the release.
void GateService::HandleClickHold(glm::vec2 screenPosition) {
    if (!_mouseGate) return;
    const glm::vec3 point = ScreenToMapPosition(screenPosition + _settings->GateDragScreenOffset());
    const Window window =
        FindBestPlacementCandidate(GetFreeGridCellClosestToPosition(point), _mouseGate->Size(), _mouseGate);
    _mouseGate->SetPosition(window.empty() ? point : GetAveragePosition(window));
}

void GateService::HandleClickUp(glm::vec2 screenPosition) {
    if (!_mouseGate) return;
    // Tested before any window is looked for, so a drop on the interface gives the gate back even
    // when free cells lie behind it.
    if (_inputService->IsPointerOverUIObject(screenPosition)) {
        GiveBackMouseGate();
        return;
    }
    Window window = WindowForFinger(screenPosition);
    // Must be read before the gate is added to the list below, or a bought gate would pass for a
    // picked-up one.
    const bool wasPickedUp = IsInGateList(_mouseGate);
    if (!window.empty()) {
        if (wasPickedUp) {
            CommitGatePlacement(window);
        } else {
            Gate* gate = _mouseGate;
            // Listed and committed before the event, so handlers see the gate in All() with its
            // cells and position set.
            _all.push_back(gate);
            CommitGatePlacement(window);
            _onGateSpawned(gate);
            _cardService->OnFlowReallySpent()();
        }
    } else if (wasPickedUp) {
        // With no window to take, this undoes HandleClickDown: the old position returns and the
        // old cells are marked taken again.
        _mouseGate->SetPosition(_startPosition);
        for (GridCell* cell : _mouseGate->Cells()) cell->SetIsTaken(true);
    } else {
        GiveBackMouseGate();
    }
    // Cleared only here because CommitGatePlacement works on it, and before the event so that
    // IsPlacingAGate is already false for its handlers.
    _mouseGate = nullptr;
    HideBuildArea();
    _onGateReleased();
}

// Uses the same offset and search as HandleClickHold, so the gate lands where the drag showed it.
// A gate must be in the hand.
GateService::Window GateService::WindowForFinger(glm::vec2 screenPosition) const {
    const glm::vec3 point = ScreenToMapPosition(screenPosition + _settings->GateDragScreenOffset());
    return FindBestPlacementCandidate(GetFreeGridCellClosestToPosition(point), _mouseGate->Size(), _mouseGate);
}

// The full price comes back, for a gate just bought and for a placed one sold back alike.
void GateService::GiveBackMouseGate() {
    Gate* gate = _mouseGate;
    _cardService->SetFlowValue(_cardService->Flow() + static_cast<float>(gate->Price()));
    gate->Destroy();
    RemoveFromGateList(gate);
    // Cleared before the event, so a handler that asks finds no gate being placed.
    _mouseGate = nullptr;
    _onFailedToSpawnPlayerGate();
    HideBuildArea();
}

// The cells are assigned first because the position is the average of the gate's own cell list:
// cells at x 1, 2 and 3 centre it on 2.
void GateService::CommitGatePlacement(const Window& cells) {
    _mouseGate->AssignCells(cells);
    _mouseGate->SetPosition(GetAveragePosition(_mouseGate->Cells()));
}

void GateService::HideBuildArea() {
    if (_highlightedGroundView) _highlightedGroundView->Hide();
}

bool GateService::IsInGateList(const Gate* gate) const { return std::find(_all.begin(), _all.end(), gate) != _all.end(); }

// Compares addresses without reading the gate, keeps the order of the others and does nothing for
// a gate that is not listed, such as one bought but never placed.
void GateService::RemoveFromGateList(const Gate* gate) { std::erase(_all, gate); }

// ---- Gate effects ---------------------------------------------------------

void GateService::HandleUnitEnteredGate(Unit* unit, Gate* gate) {
    // A unit that has left the grid is neither changed nor counted, and no event is raised for it.
    if (unit->LeftGrid) return;
    // Runs before the count and the event: handlers see the unit already changed, and a type
    // without an effect throws here before it can be used as an index.
    ApplyGateEffect(unit, gate);
    ++_unitsChanged[static_cast<std::size_t>(gate->Type())];
    _onUnitEnteredGate(unit, gate);
}

void GateService::ApplyGateEffect(Unit* unit, Gate* gate) {
    switch (gate->Type()) {
        case GateType::MULTIPLY: {
            const glm::vec2 range = _settings->MinMaxUnitSpawnOffset();
            // The copy's place is shifted sideways only: a gate at x 4 with a range of -1 to 1
            // gives an x between 3 and 5.
            _copyPositions[0] = gate->Position() + glm::vec3(Engine::Random::Range(range.x, range.y), 0.0f, 0.0f);
            _unitService->SpawnUnitCopies(unit, gate, _copyPositions);
            return;
        }
        case GateType::SPEED:
            unit->AddSpeed(gate->ModifierValue());
            return;
        case GateType::EVOLVE:
            unit->TierUp();
            _onUnitRankUp(unit);
            return;
        case GateType::HEALTH:
            unit->AddHealth(gate->ModifierValue());
            // A unit may have no view; it still gains the health and the event is still raised.
            if (Units::Runtime::UnitView* view = unit->View()) view->HandlePassedHealthGate();
            _onGateUnitHeal(unit);
            return;
        case GateType::FLOW:
            _cardService->SetFlowValue(_cardService->Flow() + gate->ModifierValue());
            return;
    }
    // Each case returns, so this is reached only by a value outside the handled types.
    throw std::out_of_range("gate type " + std::to_string(static_cast<int>(gate->Type())));
}

std::int64_t GateService::UnitsChanged(GateType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the array answers 0. A negative value becomes a huge unsigned index and fails
    // the same test.
    return index < _unitsChanged.size() ? _unitsChanged[index] : 0;
}

// ---- Ending and unloading -------------------------------------------------

void GateService::DestroyAllEnemyGates() { DestroyAllOfSide(false); }

void GateService::DestroyAllPlayerGates() { DestroyAllOfSide(true); }

// Every gate of the side goes, wherever it stands in the list among the other side's.
void GateService::DestroyAllOfSide(bool playerGates) {
    // The loop walks a copy because the event's handlers may change _all, which would invalidate
    // its iterators.
    _sideGates.assign(_all.begin(), _all.end());
    for (Gate* gate : _sideGates) {
        if (gate->IsPlayerGate() != playerGates) continue;
        gate->Destroy();
        _onGateDestroyed(gate);
        // The gate stays listed during the delay, which also keeps ReusableGate from handing it
        // out. The removal only compares the address, so it finds nothing to do if DestroyAll has
        // emptied the list by then.
        Core::Runtime::VoskRoutineRunner::Run(this, DESTROYED_GATE_REMOVAL_DELAY, nullptr,
                                              [this, gate] { RemoveFromGateList(gate); });
    }
}

void GateService::LetGoOfMouseGate() {
    if (!_mouseGate) return;
    _mouseGate->Destroy();
    _onFailedToSpawnPlayerGate();
    HideBuildArea();
    _mouseGate = nullptr;
}

void GateService::DestroyAll() {
    // Views go while their gates still exist, and the plain pointers are dropped before _made
    // frees the gates they point to.
    for (const auto& gate : _made) gate->DestroyView();
    _all.clear();
    _mouseGate = nullptr;
    _made.clear();
}

// ---- Tutorial -------------------------------------------------------------

void GateService::MoveFirstTutorialGate() {
    // Blocks picking up placed gates until MoveSecondTutorialGate lifts it; a gate already in the
    // hand can still be dragged and placed.
    _canMoveMouseGate = false;
    const auto gate = std::find_if(_all.begin(), _all.end(), [](const Gate* g) { return g->IsPlayerGate(); });
    if (gate != _all.end()) MoveTutorialGate(*gate, FIRST_TUTORIAL_GATE_CELL, FIRST_TUTORIAL_GATE_SIZE);
}

void GateService::MoveSecondTutorialGate() {
    _canMoveMouseGate = true;
    const auto gate = std::find_if(_all.begin(), _all.end(), [](const Gate* g) {
        return g->IsPlayerGate() && g->Size() == SECOND_TUTORIAL_GATE_SIZE;
    });
    if (gate != _all.end()) MoveTutorialGate(*gate, SECOND_TUTORIAL_GATE_CELL, SECOND_TUTORIAL_GATE_SIZE);
}

// A map without the tutorial's cell, or with no window there, leaves the gate where it is.
void GateService::MoveTutorialGate(Gate* gate, int cellIndex, int size) {
    const auto& cells = _mapService->PlayerGridCells();
    // Index 30 needs a list of at least 31 cells.
    if (cellIndex >= static_cast<int>(cells.size())) return;
    // Goes through the position to get the grid's own cell, as the window search compares
    // addresses.
    const GridCell* start = GetGridCellClosestToPosition(cells[static_cast<std::size_t>(cellIndex)]->Position());
    Window window = FindBestPlacementCandidate(start, size, gate);
    if (window.empty()) return;
    gate->AssignCells(window);
    gate->SetPosition(GetAveragePosition(gate->Cells()));
}

}  // namespace Vosk::Services::Runtime
