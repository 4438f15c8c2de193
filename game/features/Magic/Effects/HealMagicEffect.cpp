/*
 * Carries a unit count and a health amount from the card's record to a single static callback when
 * the base class fires the card; no unit is touched here.
 */
#include "features/Magic/Effects/HealMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
HealMagicEffect::PerformedAction& OnPerformed() {
    static HealMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void HealMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    OnPerformed() = std::move(onPerformed);
    // The drop views keep a single settings pointer, so the last InitStatic called decides it for
    // the other drop cards too.
    DropMagicView::InitStatic(settings);
}

void HealMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
    reader.Field("_health", _health);
}

void HealMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_numberOfUnits, _health, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
