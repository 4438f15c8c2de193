#pragma once
#include <memory>

#include "features/Cards/ICardable.h"
#include "features/Cards/CardSaveData.h"
#include "vosk/engine/Event.h"

namespace Vosk::Cards::Runtime {

// One card the player owns or can own. It shares its record with the card save data,
// so every change to the card is a change to what gets stored.
class Card {
public:
    Card(ICardable* target, std::shared_ptr<CardSaveData> saveData);

    ICardable* Target() const { return _target; }
    const std::shared_ptr<CardSaveData>& SaveData() const { return _saveData; }
    int Level() const { return _saveData->level; }
    bool IsLocked() const { return _saveData->isLocked; }

    // Raised by every card's LevelUp, so one listener can store them all.
    static Engine::Event<Card*>& OnLeveledUp();

    void LevelUp();
    void Unlock();

private:
    ICardable* _target;
    std::shared_ptr<CardSaveData> _saveData;
};

}  // namespace Vosk::Cards::Runtime
