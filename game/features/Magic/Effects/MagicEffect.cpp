#include "features/Magic/Effects/MagicEffect.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void MagicEffect::ReadPrice(Core::Runtime::RecordReader& reader) { reader.Field("_price", _price); }

}  // namespace Vosk::Magic::Runtime
