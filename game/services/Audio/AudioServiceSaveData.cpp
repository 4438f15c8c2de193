/*
 * Saves the player's music, sound and vibration switches, writing the file on each set, even when
 * the value is unchanged.
 */
#include "services/Audio/AudioServiceSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {
using Vosk::DataPersistence::Runtime::JsonFields;

void AudioServiceSaveData::SetIsMusicOn(bool value) {
    _isMusicOn = value;
    Save();
}

void AudioServiceSaveData::SetAreSoundsOn(bool value) {
    _areSoundsOn = value;
    Save();
}

void AudioServiceSaveData::SetAreVibrationsOn(bool value) {
    _areVibrationsOn = value;
    Save();
}

// These keys must match the ones in Read; renaming one on a single side would stop stored settings
// from being found.
void AudioServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["_isMusicOn"] = _isMusicOn;
    json["AreSoundsOn"] = _areSoundsOn;
    json["AreVibrationsOn"] = _areVibrationsOn;
}

bool AudioServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    JsonFields fields(json, error);
    // Reading stops at the first field that fails.
    return fields.Read("_isMusicOn", _isMusicOn) && fields.Read("AreSoundsOn", _areSoundsOn) &&
           fields.Read("AreVibrationsOn", _areVibrationsOn);
}

}  // namespace Vosk::Services::Runtime
