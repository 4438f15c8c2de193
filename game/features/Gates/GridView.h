#pragma once
#include <vector>

#include "core/Components/View.h"

namespace Vosk::Gates::Runtime {

class GridRowView;

// Both halves of the placement grid: the player's rows and the opponent's.
class GridView : public Core::Runtime::View {
public:
    // Set by the template.
    void SetRows(std::vector<GridRowView*> playerRows, std::vector<GridRowView*> enemyRows) {
        _playerRows = std::move(playerRows);
        _enemyRows = std::move(enemyRows);
    }

    const std::vector<GridRowView*>& PlayerRows() const { return _playerRows; }
    const std::vector<GridRowView*>& EnemyRows() const { return _enemyRows; }

private:
    std::vector<GridRowView*> _playerRows;
    std::vector<GridRowView*> _enemyRows;
};

}  // namespace Vosk::Gates::Runtime
