/*
 * Changes a card by writing straight into its shared save record.
 */
#include "features/Cards/Card.h"

#include <cassert>

namespace Vosk::Cards::Runtime {

Card::Card(ICardable* target, std::shared_ptr<CardSaveData> saveData)
    : _target(target), _saveData(std::move(saveData)) {
    assert(_target && _saveData);
}

Engine::Event<Card*>& Card::OnLeveledUp() {
    static Engine::Event<Card*> onLeveledUp;
    return onLeveledUp;
}

void Card::LevelUp() {
    ++_saveData->level;
    // Raised after the increment, so listeners read the new level.
    OnLeveledUp()(this);
}

// Unlike LevelUp, this raises no event.
void Card::Unlock() { _saveData->isLocked = false; }

}  // namespace Vosk::Cards::Runtime
