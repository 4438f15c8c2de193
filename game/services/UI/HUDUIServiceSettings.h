#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of HUDUIService, asset "CFG_HUDUIServiceSettings".
class HUDUIServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Services::Runtime
