/*
 * Loads the two click limits; both are compared with strict less-than, so zero rules out clicks.
 */
#include "services/Input/InputServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void InputServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_maxClickDuration", _maxClickDuration);
    reader.Field("_maxClickSqrMagnitude", _maxClickSqrMagnitude);
}

}  // namespace Vosk::Services::Runtime
