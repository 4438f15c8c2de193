/*
 * Reads a card's price and unit count from its record and, when the base class fires the card,
 * hands the count and the side to one callback shared by all instances.
 */
#include "features/Magic/Effects/CloneUnitMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
CloneUnitMagicEffect::PerformedAction& OnPerformed() {
    static CloneUnitMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void CloneUnitMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    // An empty function here turns Perform into a no-op, while the base class still counts the
    // cast.
    OnPerformed() = std::move(onPerformed);
    DropMagicView::InitStatic(settings);
}

void CloneUnitMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
}

void CloneUnitMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_numberOfUnits, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
