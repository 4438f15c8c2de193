#pragma once
#include <functional>

#include "features/Magic/Effects/DropMagicEffect.h"

namespace Vosk::Magic::Runtime {

class DropMagicViewSettings;

// Damages the other side's strongest units.
class SniperShotMagicEffect : public DropMagicEffect {
public:
    using PerformedAction = std::function<void(int numberOfUnits, float damage, bool isPlayerPerforming)>;

    // The callback the card reports to, and the drag view's settings.
    static void InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings);

    int NumberOfUnits() const { return _numberOfUnits; }
    float Damage() const { return _damage; }

    void Read(Core::Runtime::RecordReader& reader) override;

protected:
    void Perform(bool isPlayerPerforming) override;
    // Aimed at the other side: it may be dropped only beyond a margin before the wall.
    Cards::Runtime::CardType DropCardType() const override { return Cards::Runtime::CardType::OFFENSIVE; }

private:
    int _numberOfUnits = 0;
    float _damage = 0.0f;
};

}  // namespace Vosk::Magic::Runtime
