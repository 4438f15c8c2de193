/*
 * Reads a case's condition in place and its reactions as pointers to separate records.
 */
#include "features/EnemyAI/EnemyAiReactionCase.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

void EnemyAiReactionCase::Read(Core::Runtime::RecordReader& reader) {
    reader.Struct("_condition", _condition);
    reader.Records("_reactions", _reactions);
}

}  // namespace Vosk::EnemyAI::Runtime
