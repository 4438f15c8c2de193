/*
 * Loads the one tuning value from a config record, under the key "_diamondsPerVictory".
 */
#include "services/Currencies/CurrencyServiceSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Services::Runtime {

void CurrencyServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_diamondsPerVictory", _diamondsPerVictory);
}

}  // namespace Vosk::Services::Runtime
