#include "features/Magic/Effects/HealMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void HealMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
    reader.Field("_health", _health);
}

}  // namespace Vosk::Magic::Runtime
