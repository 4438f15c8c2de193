#include "features/Magic/MagicModel.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void MagicModel::Read(Core::Runtime::RecordReader& reader) {
    ReadCardFields(reader);
    reader.Record("_magicEffect", _magicEffect);
    // Every use of the card asks its effect for the price and the work.
    if (!_magicEffect) reader.Fail("_magicEffect", "a magic card needs an effect record");
    reader.Field("_backgroundIcon", _backgroundIcon);
    reader.Field("_isPerformedOnPlayerArea", _isPerformedOnPlayerArea);
}

}  // namespace Vosk::Magic::Runtime
