/*
 * Builds one grid cell per transform, in the given order, when the row wakes.
 */
#include "features/Gates/GridRowView.h"

namespace Vosk::Gates::Runtime {

void GridRowView::Awake() {
    _gridCells.clear();
    _gridCells.reserve(_cells.size());
    for (Engine::Transform* cell : _cells) _gridCells.emplace_back(cell);
}

}  // namespace Vosk::Gates::Runtime
