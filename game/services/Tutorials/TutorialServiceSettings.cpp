/*
 * Loads the tutorial's tuning from its config record. The base class reads its own fields first,
 * then come the wall, the pointer offset and four fixed hands, each paired with the card shown as
 * next.
 */
#include "services/Tutorials/TutorialServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/Cards/CardModel.h"

namespace Vosk::Services::Runtime {

// The pointer aims at the hand's second slot, so every fixed hand needs at least two cards.
constexpr std::size_t POINTED_SLOT = 1;

void TutorialServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    TutorialSettings::Read(reader);
    reader.Field("_transparentWall", _transparentWall);
    reader.Field("_gatePointerScreenOffset", _gatePointerScreenOffset);
    ReadRoll(reader, "_firstRoll", _firstRoll, _firstRollNextCard);
    ReadRoll(reader, "_secondRoll", _secondRoll, _secondRollNextCard);
    ReadRoll(reader, "_thirdRoll", _thirdRoll, _thirdRollNextCard);
    ReadRoll(reader, "_fourthRoll", _fourthRoll, _fourthRollNextCard);
}

// One name yields two fields: "_firstRoll" holds the cards and "_firstRollNextCard" the next one.
// A hand of one card is reported (1 <= 1), a hand of two passes.
void TutorialServiceSettings::ReadRoll(Core::Runtime::RecordReader& reader, const std::string& name,
                                       std::vector<Cards::Runtime::CardModel*>& roll,
                                       Cards::Runtime::CardModel*& nextCard) {
    reader.Records(name, roll);
    reader.Record(name + "NextCard", nextCard);
    if (roll.size() <= POINTED_SLOT) reader.Fail(name, "needs at least two cards: the hand shows the second");
    if (!nextCard) reader.Fail(name + "NextCard", "names no card");
}

}  // namespace Vosk::Services::Runtime
