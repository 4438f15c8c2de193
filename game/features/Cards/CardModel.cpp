/*
 * Reads the fields common to card definitions, for derived classes to call while reading their
 * own.
 */
#include "features/Cards/CardModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Cards::Runtime {

void CardModel::ReadCardFields(Core::Runtime::RecordReader& reader) {
    reader.Field("_id", _id);
    reader.Field("_name", _name);
    reader.Field("_icon", _icon);
    // The file names the type by one of these two words.
    reader.Enum("_cardType", _cardType,
                {{"DRAG_DROP", Cards::Runtime::CardType::DRAG_DROP},
                 {"OFFENSIVE", Cards::Runtime::CardType::OFFENSIVE}});
    reader.Field("_rollWeight", _rollWeight);
    reader.Field("_isGate", _isGate);
}

}  // namespace Vosk::Cards::Runtime
