#include "features/Magic/Effects/PowerPushMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void PowerPushMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_pushPower", _pushPower);
    reader.Field("_duration", _duration);
}

}  // namespace Vosk::Magic::Runtime
