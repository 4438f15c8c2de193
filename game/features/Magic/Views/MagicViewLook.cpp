/*
 * Fills the look record from its asset through the reader and rejects a line width that is not
 * positive; the other values are taken as they are read.
 */
#include "features/Magic/Views/MagicViewLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void MagicViewLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_lineWidth", _lineWidth);
    reader.Field("_meteorStartOffset", _meteorStartOffset);
    reader.Field("_meteorSize", _meteorSize);
    reader.Colour("_meteorColor", _meteorColor);
    reader.Colour("_meteorGlowColor", _meteorGlowColor);
    reader.Field("_tornadoHeight", _tornadoHeight);
    reader.Field("_tornadoWidth", _tornadoWidth);
    reader.Colour("_yourTornadoColor", _yourTornadoColor);
    reader.Colour("_enemyTornadoColor", _enemyTornadoColor);
    reader.Field("_tornadoSpinDegreesPerSecond", _tornadoSpinDegreesPerSecond);
    // Zero fails as well as negative widths, and so does NaN, because the comparison is negated.
    if (!(_lineWidth > 0.0f)) reader.Fail("_lineWidth", "must be above 0");
}

}  // namespace Vosk::Magic::Runtime
