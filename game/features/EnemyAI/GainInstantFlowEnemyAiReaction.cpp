/*
 * Reads an amount of flow and hands it to a shared callback when executed.
 */
#include "features/EnemyAI/GainInstantFlowEnemyAiReaction.h"

#include <utility>

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {
namespace {
std::function<void(float)> endAction;
}

void GainInstantFlowEnemyAiReaction::InitStatic(std::function<void(float)> action) { endAction = std::move(action); }

void GainInstantFlowEnemyAiReaction::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_amount", _amount);
}

void GainInstantFlowEnemyAiReaction::Execute() {
    // Takes effect only once InitStatic has set a callback; until then the call is skipped.
    if (endAction) endAction(_amount);
}

}  // namespace Vosk::EnemyAI::Runtime
