/*
 * Holds the blink and scale values shared by all unit views, with defaults that stand until Read
 * replaces them.
 */
#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {

// How unit views blink and grow. Asset "CFG_UnitViewSettings".
class UnitViewSettings : public Core::Runtime::ConfigRecord {
public:
    float BlinkDuration() const { return _blinkDuration; }
    float InitialHeadScale() const { return _initialHeadScale; }
    float FinalHeadScale() const { return _finalHeadScale; }
    float HealthGateScaleMultiplier() const { return _healthGateScaleMultiplier; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _blinkDuration = 0.3f;
    float _initialHeadScale = 1.0f;
    float _finalHeadScale = 2.0f;
    // Applied once per passed gate, as a power: two gates at 1.1 give 1.21 times the initial
    // scale.
    float _healthGateScaleMultiplier = 1.1f;
};

}  // namespace Vosk::Units::Runtime
