#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Adds flow to the performer.
class ManaSurgeMagicEffect : public MagicEffect {
public:
    float Amount() const { return _amount; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _amount = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
