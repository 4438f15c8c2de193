#include "features/Magic/Effects/OverclockSpawnerMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void OverclockSpawnerMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_duration", _duration);
    reader.Field("_speedMultiplier", _speedMultiplier);
    // A multiplier below 1 would slow the cannon the card is meant to speed up.
    if (_speedMultiplier < 1.0f) reader.Fail("_speedMultiplier", "must be at least 1");
}

}  // namespace Vosk::Magic::Runtime
