#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Services::Runtime {

// Designer tuning of InputService, asset "CFG_InputServiceSettings".
class InputServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Seconds; a press released sooner than this can be a click.
    float MaxClickDuration() const { return _maxClickDuration; }
    // Squared screen pixels; a press released closer than this to where it began can be a click.
    float MaxClickSqrMagnitude() const { return _maxClickSqrMagnitude; }

private:
    float _maxClickDuration = 0.3f;
    float _maxClickSqrMagnitude = 400.0f;
};

}  // namespace Vosk::Services::Runtime
