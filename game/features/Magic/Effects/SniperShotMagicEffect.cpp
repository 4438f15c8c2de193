#include "features/Magic/Effects/SniperShotMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void SniperShotMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
    reader.Field("_damage", _damage);
}

}  // namespace Vosk::Magic::Runtime
