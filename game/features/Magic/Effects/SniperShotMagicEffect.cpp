/*
 * Hands a unit count and a damage value to one static callback when the card fires; choosing the
 * targets is left to the receiver.
 */
#include "features/Magic/Effects/SniperShotMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
SniperShotMagicEffect::PerformedAction& OnPerformed() {
    static SniperShotMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void SniperShotMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    OnPerformed() = std::move(onPerformed);
    DropMagicView::InitStatic(settings);
}

void SniperShotMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
    reader.Field("_damage", _damage);
}

// The flag names the side that cast the card, not the side being hit, so the receiver has to turn
// it round to find the targets.
void SniperShotMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_numberOfUnits, _damage, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
