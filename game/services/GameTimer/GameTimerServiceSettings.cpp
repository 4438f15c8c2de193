/*
 * Fills the timer's tuning values from a config record, letting zero through for the overtime
 * start and both multipliers but asking for a total time above zero.
 */
#include "services/GameTimer/GameTimerServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void GameTimerServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.NotNegativeField("_gameOvertimeStart", _gameOvertimeStart);
    reader.PositiveField("_gameTotalTime", _gameTotalTime);
    reader.NotNegativeField("_playerOvertimeMultiplier", _playerOvertimeMultiplier);
    reader.NotNegativeField("_enemyOvertimeMultiplier", _enemyOvertimeMultiplier);
}

}  // namespace Vosk::Services::Runtime
