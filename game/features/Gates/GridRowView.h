#pragma once
#include <vector>

#include "core/Components/View.h"
#include "features/Gates/GridCell.h"

namespace Vosk::Gates::Runtime {

// One row of cells, in the order the designer set them.
class GridRowView : public Core::Runtime::View {
public:
    // Set by the template before the row wakes.
    void SetCells(std::vector<Engine::Transform*> cells) { _cells = std::move(cells); }

    void Awake() override;

    // Built once when the row is created and never resized, so pointers to cells stay valid.
    std::vector<GridCell>& GridCells() { return _gridCells; }
    const std::vector<GridCell>& GridCells() const { return _gridCells; }

private:
    std::vector<Engine::Transform*> _cells;
    std::vector<GridCell> _gridCells;
};

}  // namespace Vosk::Gates::Runtime
