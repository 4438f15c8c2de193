#include "services/Audio/AudioServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void AudioServiceSettings::Read(Core::Runtime::RecordReader& /*reader*/) {}

}  // namespace Vosk::Services::Runtime
