#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of GameTimerService, asset "CFG_GameTimerServiceSettings".
class GameTimerServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Remaining seconds at which the overtime begins.
    float GameOvertimeStart() const { return _gameOvertimeStart; }
    // Seconds of a whole fight, overtime included.
    float GameTotalTime() const { return _gameTotalTime; }
    float PlayerOvertimeMultiplier() const { return _playerOvertimeMultiplier; }
    float EnemyOvertimeMultiplier() const { return _enemyOvertimeMultiplier; }

private:
    float _gameOvertimeStart = 60.0f;
    float _gameTotalTime = 180.0f;
    float _playerOvertimeMultiplier = 2.0f;
    float _enemyOvertimeMultiplier = 2.0f;
};

}  // namespace Vosk::Services::Runtime
