/*
 * Joins an arena's definition with its stored wins and caps new wins at the needed number.
 */
#include "features/Arenas/Arena.h"

#include <algorithm>
#include <cassert>

namespace Vosk::Arenas::Runtime {

Arena::Arena(ArenaModel* model, std::shared_ptr<ArenaSaveData> saveData)
    : _model(model), _saveData(std::move(saveData)) {
    assert(_model);
    // The new entry takes the definition's id, so the two still match once stored.
    if (!_saveData) _saveData = std::make_shared<ArenaSaveData>(_model->Id(), 0);
}

void Arena::SetWins(int value) { _saveData->SetWins(std::min(value, NeededWins())); }

}  // namespace Vosk::Arenas::Runtime
