#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of GameTimerService, asset "CFG_GameTimerServiceSettings".
class GameTimerServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Services::Runtime
