/*
 * Passes the flow amount read from the card's record to one static callback, for whichever side
 * the base class fires the card.
 */
#include "features/Magic/Effects/ManaSurgeMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
// The unnamed namespace gives this file a slot of its own, although other effects use the same
// function name.
ManaSurgeMagicEffect::PerformedAction& OnPerformed() {
    static ManaSurgeMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void ManaSurgeMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    OnPerformed() = std::move(onPerformed);
    DropMagicView::InitStatic(settings);
}

void ManaSurgeMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_amount", _amount);
}

void ManaSurgeMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_amount, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
