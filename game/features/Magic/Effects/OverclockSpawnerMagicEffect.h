#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Speeds up the performer's cannon for a while.
class OverclockSpawnerMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(float duration, float speedMultiplier, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    float Duration() const { return _duration; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;

private:
    float _duration = 0.0f;
    float _speedMultiplier = 1.0f;
};

}  // namespace Vosk::Magic::Runtime
