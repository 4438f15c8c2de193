/*
 * Loads a duration and a speed multiplier and reports both to one static callback when the card
 * fires; timing the boost and ending it are left to the receiver.
 */
#include "features/Magic/Effects/OverclockSpawnerMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

namespace {
OverclockSpawnerMagicEffect::PerformedAction& OnPerformed() {
    static OverclockSpawnerMagicEffect::PerformedAction onPerformed;
    return onPerformed;
}
}  // namespace

void OverclockSpawnerMagicEffect::InitStatic(PerformedAction onPerformed, const DropMagicViewSettings* settings) {
    OnPerformed() = std::move(onPerformed);
    DropMagicView::InitStatic(settings);
}

void OverclockSpawnerMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_duration", _duration);
    // The default of 1 leaves the speed as it is, and the check below lets exactly 1 through: 1.0
    // loads, 0.9 is reported as a failure.
    reader.Field("_speedMultiplier", _speedMultiplier);
    // A multiplier below 1 would slow the cannon the card is meant to speed up.
    if (_speedMultiplier < 1.0f) reader.Fail("_speedMultiplier", "must be at least 1");
}

void OverclockSpawnerMagicEffect::Perform(bool isPlayerPerforming) {
    if (OnPerformed()) OnPerformed()(_duration, _speedMultiplier, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
