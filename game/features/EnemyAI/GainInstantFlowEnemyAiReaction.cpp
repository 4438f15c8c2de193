#include "features/EnemyAI/GainInstantFlowEnemyAiReaction.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

void GainInstantFlowEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_amount", _amount);
}

}  // namespace Vosk::EnemyAI::Runtime
