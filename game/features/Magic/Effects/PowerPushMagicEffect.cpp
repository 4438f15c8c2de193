/*
 * Forwards a push power and a duration from the card's record to one static callback; no timer
 * runs here, so ending the bonus is up to the receiver.
 */
#include "features/Magic/Effects/PowerPushMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
PowerPushMagicEffect::PerformedAction& OnPerformed() {
    static PowerPushMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void PowerPushMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    // The slot starts out empty, so a card fired before this call reports its values to nobody.
    OnPerformed() = std::move(onPerformed);
    DropMagicView::InitStatic(settings);
}

void PowerPushMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_pushPower", _pushPower);
    reader.Field("_duration", _duration);
}

void PowerPushMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_pushPower, _duration, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
