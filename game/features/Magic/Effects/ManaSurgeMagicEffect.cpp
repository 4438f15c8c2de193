#include "features/Magic/Effects/ManaSurgeMagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void ManaSurgeMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_amount", _amount);
}

}  // namespace Vosk::Magic::Runtime
