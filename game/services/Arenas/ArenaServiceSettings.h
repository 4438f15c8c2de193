#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of ArenaService, asset "CFG_ArenaServiceSettings".
class ArenaServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Services::Runtime
