#include "features/Gates/Gate.h"

#include "features/Gates/GateModel.h"
#include "features/Gates/GateView.h"
#include "features/Gates/GridCell.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Gates::Runtime {

Gate::Gate(GateView* view, GateModel* model, bool isPlayerGate)
    : _model(model), _view(view), _isPlayerGate(isPlayerGate) {
    view->Init(this);
}

GateView* Gate::View() const { return _destroyed ? nullptr : _view.Get(); }

glm::vec3 Gate::Position() const {
    const GateView* view = View();
    return view ? view->transform().Position() : glm::vec3(0.0f);
}

void Gate::SetPosition(glm::vec3 position) {
    if (GateView* view = View()) view->transform().SetPosition(position);
}

int Gate::Size() const { return _model->Size(); }

GateType Gate::Type() const { return _model->Type(); }

const std::string& Gate::Icon() const { return _model->Icon(); }

int Gate::Price() const { return _model->Price(); }

float Gate::ModifierValue() const { return _model->ModifierValue(); }

// The gate's own list is refilled, not replaced: a gate keeps its size, so a move costs no allocation.
void Gate::AssignCells(const std::vector<GridCell*>& cells) {
    MarkCells(false);
    _cells.assign(cells.begin(), cells.end());
    MarkCells(true);
}

void Gate::Destroy() {
    if (GateView* view = View()) view->PutAway();
    _destroyed = true;
    MarkCells(false);
}

// The old cells were freed when the gate was destroyed and may be another gate's by now.
void Gate::Reuse(GateModel* model, bool isPlayerGate, glm::vec3 position) {
    _model = model;
    _isPlayerGate = isPlayerGate;
    _destroyed = false;
    _cells.clear();
    GateView* view = _view.Get();
    view->transform().SetPosition(position);
    view->Show();
    view->Init(this);
}

void Gate::DestroyView() {
    Destroy();
    if (GateView* view = _view.Get()) view->Destroy();
}

void Gate::MarkCells(bool taken) {
    for (GridCell* cell : _cells) cell->SetIsTaken(taken);
}

}  // namespace Vosk::Gates::Runtime
