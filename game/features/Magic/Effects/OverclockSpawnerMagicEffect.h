#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Speeds up the performer's cannon for a while.
class OverclockSpawnerMagicEffect : public MagicEffect {
public:
    float Duration() const { return _duration; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _duration = 0.0f;
    float _speedMultiplier = 1.0f;
};

}  // namespace Vosk::Magic::Runtime
