#include "features/Magic/Effects/MeteorMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void MeteorMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
}

}  // namespace Vosk::Magic::Runtime
