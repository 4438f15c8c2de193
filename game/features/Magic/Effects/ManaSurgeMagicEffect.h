#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Adds flow to the performer.
class ManaSurgeMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(float amount, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    float Amount() const { return _amount; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;

private:
    float _amount = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
