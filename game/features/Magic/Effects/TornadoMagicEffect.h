#pragma once
#include "features/Magic/Effects/MagicEffect.h"

namespace Vosk::Magic::Runtime {

// Wanders over the other side for a while, pushing back and hurting units.
class TornadoMagicEffect : public MagicEffect {
public:
    float SqrRange() const { return _sqrRange; }
    float PushSpeed() const { return _pushSpeed; }
    float DamagePerSecond() const { return _damagePerSecond; }
    float Duration() const { return _duration; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _sqrRange = 0.0f;
    float _pushSpeed = 0.0f;
    float _damagePerSecond = 0.0f;
    float _duration = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
