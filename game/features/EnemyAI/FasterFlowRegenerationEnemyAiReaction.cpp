#include "features/EnemyAI/FasterFlowRegenerationEnemyAiReaction.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

void FasterFlowRegenerationEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_multiplier", _multiplier);
    reader.Field("_duration", _duration);
}

}  // namespace Vosk::EnemyAI::Runtime
