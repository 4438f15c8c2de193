#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Maps::Runtime {

// Asset "CFG_MapSettings"; a placeholder the designers keep for later map tuning.
class MapSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    float Test() const { return _test; }

private:
    float _test = 0.0f;
};

}  // namespace Vosk::Maps::Runtime
