#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Falls on the other side and kills the units it strikes; its range is the meteor view's.
class MeteorMagicEffect : public MagicEffect {
public:
    void Read(Core::Runtime::RecordReader& reader) override;
};

}  // namespace Vosk::Magic::Runtime
