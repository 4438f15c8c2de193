/*
 * Fills an arena definition from a record reader; the wins, the flow multiplier and the flow
 * limits go through its not-negative check.
 */
#include "features/Arenas/ArenaModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Arenas::Runtime {

void ArenaModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_id", _id);
    reader.NotNegativeField("_wins", _wins);
    reader.Field("_icon", _icon);
    reader.Field("_name", _name);
    reader.Records("_overrideEnemyDeck", _overrideEnemyDeck);
    reader.Records("_cardModelsYouUnlock", _cardModelsYouUnlock);
    reader.NotNegativeField("_enemyFlowSpeedMultiplier", _enemyFlowSpeedMultiplier);
    reader.NotNegativeField("_maxPlayerFlow", _maxPlayerFlow);
    reader.NotNegativeField("_maxEnemyFlow", _maxEnemyFlow);
    // The cases are held by value in this model, unlike the card lists, which point to records.
    reader.Structs("_enemyAiReactionCases", _enemyAiReactionCases);
}

}  // namespace Vosk::Arenas::Runtime
