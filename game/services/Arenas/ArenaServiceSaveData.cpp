/*
 * Stores the arena entries and one counter as JSON. Both setters save at once, so a change is not
 * held back for a later call.
 */
#include "services/Arenas/ArenaServiceSaveData.h"

#include <cassert>

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {
using Vosk::DataPersistence::Runtime::JsonFields;

void ArenaServiceSaveData::Add(std::shared_ptr<Arenas::Runtime::ArenaSaveData> entry) {
    assert(entry);
    _arenaSaveData.push_back(std::move(entry));
    Save();
}

void ArenaServiceSaveData::SetPredefinedCounter(int value) {
    _predefinedCounter = value;
    Save();
}

void ArenaServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["_arenaSaveData"] = JsonFields::ToJson(_arenaSaveData);
    json["_predefinedCounter"] = _predefinedCounter;
}

// The counter is read only after the entries succeed, and a failure of either makes the whole read
// return false.
bool ArenaServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    JsonFields fields(json, error);
    return fields.Read("_arenaSaveData", _arenaSaveData) && fields.Read("_predefinedCounter", _predefinedCounter);
}

}  // namespace Vosk::Services::Runtime
