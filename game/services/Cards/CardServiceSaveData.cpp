/*
 * Holds the stored card records and the card id chosen for each deck slot, both addressed by
 * position. Lookups outside the stored range answer null or -1 instead of failing, which is how
 * CardService notices a missing record or an unset deck. Add and SetSelected call Save themselves,
 * so their callers need not.
 */
#include "services/Cards/CardServiceSaveData.h"

#include <cassert>

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {
using Vosk::DataPersistence::Runtime::JsonFields;

std::shared_ptr<Cards::Runtime::CardSaveData> CardServiceSaveData::GetAtIndex(int index) const {
    if (index < 0 || index >= CardCount()) return nullptr;
    return _cards[static_cast<std::size_t>(index)];
}

void CardServiceSaveData::Add(std::shared_ptr<Cards::Runtime::CardSaveData> card) {
    assert(card);
    _cards.push_back(std::move(card));
    Save();
}

int CardServiceSaveData::GetIndexByCardId(int cardId) const {
    for (int i = 0; i < CardCount(); ++i) {
        if (_cards[static_cast<std::size_t>(i)]->id == cardId) return i;
    }
    return -1;
}

void CardServiceSaveData::SetSelected(int cardId, int index) {
    if (index < 0) return;
    const auto slot = static_cast<std::size_t>(index);
    // Setting slot 2 on an empty list gives -1, -1 and then the id.
    if (_selectedCards.size() <= slot) _selectedCards.resize(slot + 1, -1);
    _selectedCards[slot] = cardId;
    Save();
}

int CardServiceSaveData::GetSelectedAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_selectedCards.size())) return -1;
    return _selectedCards[static_cast<std::size_t>(index)];
}

void CardServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["_cards"] = JsonFields::ToJson(_cards);
    json["_selectedCards"] = _selectedCards;
}

bool CardServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    JsonFields fields(json, error);
    // If the cards fail to read, the deck slots are not read at all.
    return fields.Read("_cards", _cards) && fields.Read("_selectedCards", _selectedCards);
}

}  // namespace Vosk::Services::Runtime
