#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Adds push power to every unit of the performer for a while.
class PowerPushMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(float pushPower, float duration, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    float PushPower() const { return _pushPower; }
    float Duration() const { return _duration; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;

private:
    float _pushPower = 0.0f;
    float _duration = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
