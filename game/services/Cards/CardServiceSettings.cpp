/*
 * Fills the card tuning from a designers' record: the default deck and the card definitions as
 * record lists, then three numbers read through the reader's non-negative variant.
 */
#include "services/Cards/CardServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CardServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Records("_defaultSelectedCards", _defaultSelectedCards);
    reader.Records("_models", _models);
    reader.NotNegativeField("_weightDecreasePerDuplicate", _weightDecreasePerDuplicate);
    reader.NotNegativeField("_initialFlow", _initialFlow);
    reader.NotNegativeField("_flowRegenerationPerSecond", _flowRegenerationPerSecond);
}

}  // namespace Vosk::Services::Runtime
