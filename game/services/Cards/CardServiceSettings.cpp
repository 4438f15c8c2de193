#include "services/Cards/CardServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CardServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_defaultSelectedCards", _defaultSelectedCards);
    reader.Records("_models", _models);
    reader.Field("_weightDecreasePerDuplicate", _weightDecreasePerDuplicate);
    reader.Field("_initialFlow", _initialFlow);
    reader.Field("_flowRegenerationPerSecond", _flowRegenerationPerSecond);
}

}  // namespace Vosk::Services::Runtime
