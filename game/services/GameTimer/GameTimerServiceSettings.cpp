#include "services/GameTimer/GameTimerServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void GameTimerServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_gameOvertimeStart", _gameOvertimeStart);
    reader.Field("_gameTotalTime", _gameTotalTime);
    reader.Field("_playerOvertimeMultiplier", _playerOvertimeMultiplier);
    reader.Field("_enemyOvertimeMultiplier", _enemyOvertimeMultiplier);
}

}  // namespace Vosk::Services::Runtime
