/*
 * Loads the opponent's tuning from a config record and reports values outside their limits through
 * the reader's Fail. Each check comes after its field is read, because it tests the member and not
 * the record.
 */
#include "services/EnemyAI/EnemyAiServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/EnemyAI/EnemyAiCharacterModel.h"

namespace Vosk::Services::Runtime {

void EnemyAiServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_enemyAiCharacterModels", _enemyAiCharacterModels);
    reader.Field("_initialFlow", _initialFlow);
    reader.Field("_flowRegenerationPerSecond", _flowRegenerationPerSecond);
    reader.Field("_minMaxMoveGateTime", _minMaxMoveGateTime);
    // A reversed range has no values to draw from.
    if (_minMaxMoveGateTime.x > _minMaxMoveGateTime.y) reader.Fail("_minMaxMoveGateTime", "min must not exceed max");
    reader.Field("_moveMultiplierGateWeight", _moveMultiplierGateWeight);
    // Both ends are allowed: 0 and 1 pass, while 1.2 or -0.1 fails.
    if (_moveMultiplierGateWeight < 0.0f || _moveMultiplierGateWeight > 1.0f) {
        reader.Fail("_moveMultiplierGateWeight", "must be between 0 and 1");
    }
    reader.Field("_tryUseCardTime", _tryUseCardTime);
    reader.Field("_minUnitsForMeteor", _minUnitsForMeteor);
    reader.Field("_maxFailsToUseCard", _maxFailsToUseCard);
}

}  // namespace Vosk::Services::Runtime
