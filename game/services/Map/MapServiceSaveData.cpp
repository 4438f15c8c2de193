/*
 * Keeps one float under the JSON key "_test", which Write and Read must spell alike for a saved
 * value to load again.
 */
#include "services/Map/MapServiceSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {

void MapServiceSaveData::SetTest(float value) {
    _test = value;
    // Saving comes last, so the new value is the one stored.
    Save();
}

void MapServiceSaveData::Write(nlohmann::ordered_json& json) const { json["_test"] = _test; }

bool MapServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    return Vosk::DataPersistence::Runtime::JsonFields(json, error).Read("_test", _test);
}

}  // namespace Vosk::Services::Runtime
