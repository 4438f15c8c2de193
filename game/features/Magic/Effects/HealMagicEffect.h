#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Adds health to random units of the performer.
class HealMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(int numberOfUnits, float health, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    int NumberOfUnits() const { return _numberOfUnits; }
    float Health() const { return _health; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;

private:
    int _numberOfUnits = 0;
    float _health = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
