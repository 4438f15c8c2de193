#include "features/Magic/Effects/TornadoMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void TornadoMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_sqrRange", _sqrRange);
    reader.Field("_pushSpeed", _pushSpeed);
    reader.Field("_damagePerSecond", _damagePerSecond);
    reader.Field("_duration", _duration);
}

}  // namespace Vosk::Magic::Runtime
