/*
 * Reads an opponent's name and its deck, which is kept as pointers to card records.
 */
#include "features/EnemyAI/EnemyAiCharacterModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

void EnemyAiCharacterModel::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_name", _name);
    reader.Records("_cardModels", _cardModels);
}

}  // namespace Vosk::EnemyAI::Runtime
