#include "services/EnemyAI/EnemyAiServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void EnemyAiServiceSettings::Read(Core::Runtime::RecordReader& /*reader*/) {}

}  // namespace Vosk::Services::Runtime
