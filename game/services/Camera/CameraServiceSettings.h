#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of CameraService, asset "CFG_CameraServiceSettings".
class CameraServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Services::Runtime
