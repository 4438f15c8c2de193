#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "features/Gates/GateType.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Gates::Runtime {

class GateModel;
class GateView;
class GridCell;

// One placed or carried gate: its card, its scene object, its side and the cells it stands on.
class Gate {
public:
    Gate(GateView* view, GateModel* model, bool isPlayerGate);

    GateModel* Model() const { return _model; }
    // Empty once the gate is destroyed or its scene object is gone.
    GateView* View() const;
    bool IsPlayerGate() const { return _isPlayerGate; }
    // Empty while the gate has never been placed; a destroyed gate keeps its last cells.
    const std::vector<GridCell*>& Cells() const { return _cells; }
    bool IsPlaced() const { return !_cells.empty(); }

    // The view's world position, or the origin once the view is gone.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);

    int Size() const;
    GateType Type() const;
    const std::string& Icon() const;
    int Price() const;
    float ModifierValue() const;

    // Frees the cells the gate stood on and takes the new ones.
    void AssignCells(const std::vector<GridCell*>& cells);
    // Safe to call twice: the view is hidden once, and freeing free cells changes nothing.
    // The hidden view waits for the next gate of the same template (`Reuse`).
    void Destroy();
    // Destroyed, with its view still there to be shown again.
    bool CanBeReused() const { return _destroyed && _view.Get(); }
    // A new gate on this record and its view, as if just made: no cells yet, the grow-in played.
    void Reuse(GateModel* model, bool isPlayerGate, glm::vec3 position);
    // Destroyed, and the view's scene object goes for good (the map is unloading).
    void DestroyView();

private:
    void MarkCells(bool taken);

    GateModel* _model;
    Engine::Ref<GateView> _view;
    bool _isPlayerGate;
    bool _destroyed = false;
    std::vector<GridCell*> _cells;
};

}  // namespace Vosk::Gates::Runtime
