#include "features/EnemyAI/FasterSpawnRateEnemyAiReaction.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

void FasterSpawnRateEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_multiplier", _multiplier);
    reader.Field("_duration", _duration);
}

}  // namespace Vosk::EnemyAI::Runtime
