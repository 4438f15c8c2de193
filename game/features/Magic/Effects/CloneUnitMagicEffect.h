#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Clones random units of the performer.
class CloneUnitMagicEffect : public MagicEffect {
public:
    int NumberOfUnits() const { return _numberOfUnits; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _numberOfUnits = 0;
};

}  // namespace Vosk::Magic::Runtime
