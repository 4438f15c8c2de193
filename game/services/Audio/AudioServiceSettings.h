#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of AudioService, asset "CFG_AudioServiceSettings".
class AudioServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Services::Runtime
