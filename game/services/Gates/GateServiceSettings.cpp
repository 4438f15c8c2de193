#include "services/Gates/GateServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void GateServiceSettings::Read(Core::Runtime::RecordReader& /*reader*/) {}

}  // namespace Vosk::Services::Runtime
