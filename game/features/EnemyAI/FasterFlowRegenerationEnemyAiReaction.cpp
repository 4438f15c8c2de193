/*
 * Reads a timed flow boost and, when executed, passes it to a callback set beforehand through
 * InitStatic.
 */
#include "features/EnemyAI/FasterFlowRegenerationEnemyAiReaction.h"

#include <utility>

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {
namespace {
// One callback serves every record of this kind; setting it again replaces the former one.
std::function<void(float, float)> endAction;
}

void FasterFlowRegenerationEnemyAiReaction::InitStatic(std::function<void(float, float)> action) { endAction = std::move(action); }

void FasterFlowRegenerationEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_multiplier", _multiplier);
    // The boost is undone by dividing by the multiplier again.
    if (!(_multiplier > 0.0f)) reader.Fail("_multiplier", "must be above 0");
    reader.Field("_duration", _duration);
}

void FasterFlowRegenerationEnemyAiReaction::Execute() {
    // Without a callback the reaction does nothing.
    if (endAction) endAction(_duration, _multiplier);
}

}  // namespace Vosk::EnemyAI::Runtime
