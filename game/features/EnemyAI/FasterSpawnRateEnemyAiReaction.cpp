/*
 * Reads a timed fire rate boost and hands it to a shared callback when executed.
 */
#include "features/EnemyAI/FasterSpawnRateEnemyAiReaction.h"

#include <utility>

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {
namespace {
// Private to this file, so it stays apart from the other reactions' callbacks of the same name.
std::function<void(float, float)> endAction;
}

void FasterSpawnRateEnemyAiReaction::InitStatic(std::function<void(float, float)> action) { endAction = std::move(action); }

void FasterSpawnRateEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_multiplier", _multiplier);
    reader.Field("_duration", _duration);
}

void FasterSpawnRateEnemyAiReaction::Execute() {
    if (endAction) endAction(_duration, _multiplier);
}

}  // namespace Vosk::EnemyAI::Runtime
