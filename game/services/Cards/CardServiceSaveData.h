#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data-persistence/SaveData.h"
#include "features/Cards/CardSaveData.h"

namespace Vosk::Services::Runtime {

class CardServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<CardServiceSaveData> {
public:
    int CardCount() const { return static_cast<int>(_cards.size()); }
    // Nothing when there is no entry at that position.
    std::shared_ptr<Cards::Runtime::CardSaveData> GetAtIndex(int index) const;
    void Add(std::shared_ptr<Cards::Runtime::CardSaveData> card);
    // The position of the first entry with that id, or -1.
    int GetIndexByCardId(int cardId) const;

    // Fills missing deck slots up to `index` with -1 (not set yet) first.
    void SetSelected(int cardId, int index);
    // The card id stored for a deck slot, or -1 when the slot is not stored.
    int GetSelectedAtIndex(int index) const;

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "cardService"; }

private:
    std::vector<std::shared_ptr<Cards::Runtime::CardSaveData>> _cards;
    std::vector<int> _selectedCards;
};

}  // namespace Vosk::Services::Runtime
