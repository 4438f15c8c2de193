#include "services/Cards/CardServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CardServiceSettings::Read(Core::Runtime::RecordReader& /*reader*/) {}

}  // namespace Vosk::Services::Runtime
