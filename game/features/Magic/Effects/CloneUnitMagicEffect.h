#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Clones random units of the performer.
class CloneUnitMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(int numberOfUnits, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    int NumberOfUnits() const { return _numberOfUnits; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;

private:
    int _numberOfUnits = 0;
};

}  // namespace Vosk::Magic::Runtime
