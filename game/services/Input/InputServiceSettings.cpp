#include "services/Input/InputServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void InputServiceSettings::Read(Core::Runtime::RecordReader& /*reader*/) {}

}  // namespace Vosk::Services::Runtime
