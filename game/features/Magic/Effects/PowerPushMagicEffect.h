#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Adds push power to every unit of the performer for a while.
class PowerPushMagicEffect : public MagicEffect {
public:
    float PushPower() const { return _pushPower; }
    float Duration() const { return _duration; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _pushPower = 0.0f;
    float _duration = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
