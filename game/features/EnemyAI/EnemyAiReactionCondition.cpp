#include "features/EnemyAI/EnemyAiReactionCondition.h"

#include "core/Config/RecordReader.h"

namespace Vosk::EnemyAI::Runtime {

bool EnemyAiReactionCondition::Evaluate(float currentEval, float currentTime) const {
    if (currentTime >= _time) return false;
    return _eval < 0.5f ? currentEval < _eval : currentEval > _eval;
}

void EnemyAiReactionCondition::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_eval", _eval);
    // A score outside the wall's range could never be met, or would always be.
    if (_eval < 0.0f || _eval > 1.0f) reader.Fail("_eval", "must be between 0 and 1");
    reader.Field("_time", _time);
}

}  // namespace Vosk::EnemyAI::Runtime
