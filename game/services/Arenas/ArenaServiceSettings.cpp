#include "services/Arenas/ArenaServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void ArenaServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_models", _models);
    // There is always a current arena: every fight reads its parameters.
    if (_models.empty()) reader.Fail("_models", "needs at least one arena");
}

}  // namespace Vosk::Services::Runtime
