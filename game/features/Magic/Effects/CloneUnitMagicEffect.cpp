#include "features/Magic/Effects/CloneUnitMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void CloneUnitMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_numberOfUnits", _numberOfUnits);
}

}  // namespace Vosk::Magic::Runtime
