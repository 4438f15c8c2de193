#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Damages the other side's strongest units.
class SniperShotMagicEffect : public MagicEffect {
public:
    int NumberOfUnits() const { return _numberOfUnits; }
    float Damage() const { return _damage; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _numberOfUnits = 0;
    float _damage = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
