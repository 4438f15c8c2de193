#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Adds health to random units of the performer.
class HealMagicEffect : public MagicEffect {
public:
    int NumberOfUnits() const { return _numberOfUnits; }
    float Health() const { return _health; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _numberOfUnits = 0;
    float _health = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
